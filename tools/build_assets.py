#!/usr/bin/python3
"""Regenerates every Quorrin asset into assets/: pictures, particle descriptions, sounds, the
font with its licence, the alias table and the manifest. A second run writes the same bytes.

Usage: /usr/bin/python3 tools/build_assets.py [--assets DIR]
"""

import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from assetgen import manifest  # noqa: E402

FONT_FILE = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"   # Debian fonts-comic-neue
FONT_LICENCE = "/usr/share/doc/fonts-comic-neue/copyright"
LICENCE_NAME = "LICENSE-ComicNeue.txt"
REQUESTED_FONT = "bahnschrift.ttf"


def _write(path, data):
    """Writes data unless the file already holds exactly it (keeps timestamps for make)."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return True


def _require_tools():
    problems = []
    from assetgen.audio import tools_present
    from assetgen import voice
    problems += ["%s not found (apt-get install %s)" % (t, "sox libsox-fmt-mp3" if t == "sox" else t)
                 for t in tools_present()]
    problems += ["%s not found (apt-get install festival festvox-us-slt-hts)" % t for t in voice.tools_present()]
    try:
        import cairo  # noqa: F401
    except ImportError:
        problems.append("python3-cairo missing (apt-get install python3-cairo)")
    try:
        found = subprocess.run(["fc-match", "Comic Neue:bold"], capture_output=True, text=True).stdout
    except OSError:
        found = ""
    if "ComicNeue" not in found:
        problems.append("lettering font Comic Neue missing (apt-get install fonts-comic-neue)")
    for path in (FONT_FILE, FONT_LICENCE):
        if not os.path.exists(path):
            problems.append("%s missing (apt-get install fonts-comic-neue)" % path)
    if problems:
        sys.exit("build_assets: " + "; ".join(problems))


def build_pictures(assets, rows):
    from assetgen import catalog
    for pic in catalog.pictures():
        _write(os.path.join(assets, manifest.SUBDIRS[pic.kind], pic.name), pic.render())
        rows.append(dict(name=pic.name, kind=pic.kind, width=pic.width, height=pic.height, shows=pic.shows,
                         used_by=pic.used_by, size_reason=pic.reason))


def build_particles(assets, rows):
    from assetgen import particles
    for em in particles.EMITTERS:
        _write(os.path.join(assets, "particles", em.name), particles.plist_text(em.params).encode("utf-8"))
        p = em.params
        what = "continuous until stopped" if p["duration"] < 0 else "one burst of %g s" % p["duration"]
        rows.append(dict(name=em.name, kind="particle", width="", height="", shows=em.shows, used_by=em.used_by,
                         size_reason="%s, texture %s, up to %d particles" % (what, p["texture"],
                                                                             p["maxParticles"])))


def build_sounds(assets, rows):
    import tempfile

    from assetgen import audio, effects
    for name, (shows, used_by, _) in sorted(effects.EFFECTS.items()):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "out.mp3")
            seconds = audio.build_effect(name, out)
            with open(out, "rb") as f:
                _write(os.path.join(assets, "sounds", name), f.read())
        rows.append(dict(name=name, kind="sound", width="", height="", shows=shows, used_by=used_by,
                         size_reason="%.2f s effect, mono %d kbps, loudness-normalised" % (seconds,
                                                                                           audio.EFFECT_KBPS)))
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.mp3")
        seconds = audio.build_music(out)
        with open(out, "rb") as f:
            _write(os.path.join(assets, "sounds", "ThrumbleBG.mp3"), f.read())
    rows.append(dict(name="ThrumbleBG.mp3", kind="music", width="", height="",
                     shows="gentle happy tune in C major: music box over soft plucked chords and bass",
                     used_by="GameApp (background track, looping, volume 0.2)",
                     size_reason="%.1f s loop (16 bars at 100 bpm) with no fade: its end runs on into its start, "
                                 "mono %d kbps" % (seconds, audio.MUSIC_KBPS)))


def build_voice(assets, rows):
    import tempfile

    from assetgen import audio, voice
    table = []
    for name, text, used_by in voice.LINES:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "out.mp3")
            seconds, rms = voice.build_line(text, out)
            with open(out, "rb") as f:
                _write(os.path.join(assets, "sounds", name), f.read())
        table.append((name, seconds, text))
        rows.append(dict(name=name, kind="sound", width="", height="", shows="spoken: " + text, used_by=used_by,
                         size_reason="%.2f s line, festival's slt HTS voice at %.2f speed, %.0f dB RMS, mono %d kbps"
                                     % (seconds, voice.SPEED, rms, audio.EFFECT_KBPS)))
    _write(os.path.join(assets, voice.TABLE), voice.table_text(table).encode("utf-8"))
    rows.append(dict(name=voice.TABLE, kind="table", width="", height="",
                     shows="spoken lines: file, seconds, the exact text each one speaks",
                     used_by="Speech (sayOnScreen finds a shown text's line)", size_reason="one line per spoken line"))


def build_font(assets, rows):
    font_name = os.path.basename(FONT_FILE)
    for src, dst in ((FONT_FILE, font_name), (FONT_LICENCE, LICENCE_NAME)):
        with open(src, "rb") as f:
            _write(os.path.join(assets, "fonts", dst), f.read())
    rows.append(dict(name=font_name, kind="font", width="", height="", shows="Comic Neue Bold, a free, rounded and "
                     "very readable font", used_by="every label (requested as bahnschrift.ttf, see aliases.tsv)",
                     size_reason="copied unchanged from Debian's fonts-comic-neue (OpenType; SDL_ttf reads it)"))
    rows.append(dict(name=LICENCE_NAME, kind="licence", width="", height="", shows="licence of Comic Neue "
                     "(SIL Open Font License; Debian's copyright file)", used_by=font_name,
                     size_reason="must ship with the font"))
    return {REQUESTED_FONT: font_name}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "assets"), help="output folder")
    args = parser.parse_args(argv)
    assets = os.path.abspath(args.assets)
    _require_tools()
    rows = []
    build_pictures(assets, rows)
    build_particles(assets, rows)
    build_sounds(assets, rows)
    build_voice(assets, rows)
    aliases = build_font(assets, rows)
    alias_path = os.path.join(assets, manifest.ALIASES)
    manifest.write_aliases(alias_path, aliases)
    rows.append(dict(name=manifest.ALIASES, kind="table", width="", height="",
                     shows="requested file name -> file shipped instead", used_by="the engine's asset lookup",
                     size_reason="one line per alias"))
    rows.append(dict(name=manifest.MANIFEST, kind="table", width="", height="",
                     shows="this list of every asset file", used_by="tools/check_assets.py",
                     size_reason="one row per file"))
    manifest.write_manifest(os.path.join(assets, manifest.MANIFEST), rows)
    known = {r["name"] for r in rows}
    for root, _, files in os.walk(assets):
        for f in files:
            if f not in known:
                print("build_assets: warning: %s has no generator (not in the manifest)"
                      % os.path.relpath(os.path.join(root, f), assets))
    print("build_assets: %d files in %s" % (len(rows), assets))


if __name__ == "__main__":
    main()
