"""The folder-and-target check on small layouts: what it accepts and each way it refuses."""

import unittest

import layout


class LayoutCheck(unittest.TestCase):
    ROWS = [
        ("engine", "quorrin_engine", "built", ["engine/include/engine/Node.h", "engine/src/Node.cpp"]),
        ("engine/sdl", "quorrin_engine_sdl", "built", ["engine/sdl/Window.cpp"]),
        ("engine/web", "quorrin_engine_web", "not built: emscripten only", []),
    ]
    FILES = ["engine/include/engine/Node.h", "engine/src/Node.cpp", "engine/sdl/Window.cpp", "engine/web/Page.cpp"]

    def problems(self, files, rows):
        return layout.check(files, rows)[1]

    def test_one_folder_one_target_passes_and_a_file_belongs_to_its_deepest_folder(self):
        self.assertEqual(self.problems(self.FILES, self.ROWS), [])

    def test_each_break_of_the_rule_is_named(self):
        cases = [
            ("a file in no target's folder", self.FILES + ["tools2/x.cpp"], self.ROWS, "tools2/x.cpp is in no target's folder"),
            ("a target made from another folder's file",
             self.FILES, [self.ROWS[0], ("engine/sdl", "quorrin_engine_sdl", "built", ["engine/sdl/Window.cpp", "engine/src/Node.cpp"]), self.ROWS[2]],
             "quorrin_engine_sdl is made from engine/src/Node.cpp"),
            ("a file of the folder left out of its target", self.FILES + ["engine/sdl/Extra.h"], self.ROWS,
             "engine/sdl/Extra.h is in engine/sdl/ but not in its target"),
            ("a folder with two targets", self.FILES, self.ROWS + [("engine/sdl", "quorrin_engine_sdl2", "built", [])],
             "folder engine/sdl is recorded more than once"),
            ("a target of two folders", self.FILES, self.ROWS + [("engine/web2", "quorrin_engine_web", "built", [])],
             "target quorrin_engine_web is recorded more than once"),
        ]
        for what, files, rows, expected in cases:
            with self.subTest(what):
                self.assertTrue(any(expected in p for p in self.problems(files, rows)), self.problems(files, rows))


if __name__ == "__main__":
    unittest.main()
