"""The game's sound effects: short, soft and easy to tell apart.

Each entry: file name -> (what it sounds like, where the game plays it, builder). Builders
return a signal (list of floats); the build normalises them all to one loudness.
"""

from .synth import (bell, fade, lowpass, mix, noise, note_freq as nf, pluck, sequence, silence, tone)


def _tap():
    # a soft bubble pop: a short rising blip
    return fade(tone(520, 0.09, ((1.0, 1.0), (2.0, 0.15)), attack=0.002, decay=0.03, glide_to=900), 0.002, 0.02)


def _connect():
    # nectar collected: two bright bell notes going up
    return sequence([(bell(nf("E6"), 0.16, 0.12), -0.04), (bell(nf("B6"), 0.5, 0.25), 0)])


def _new_star():
    # a bee flutters down: a gentle falling whistle with a little wobble
    return fade(tone(nf("A5"), 0.7, ((1.0, 1.0), (2.0, 0.12)), attack=0.02, decay=0.5, glide_to=nf("A4"),
                     vibrato=0.02, vib_rate=7), 0.01, 0.1)


def _level_complete():
    # a little fanfare: up the chord, then the chord together
    notes = [("C5", 0.13), ("E5", 0.13), ("G5", 0.13)]
    parts = [(bell(nf(n), 0.25, 0.18), d - 0.25) for n, d in notes]
    chord = mix(bell(nf("C6"), 1.1, 0.45), bell(nf("G5"), 1.1, 0.45), bell(nf("E5"), 1.1, 0.45),
                gains=(0.6, 0.45, 0.45))
    return sequence(parts + [(chord, 0)])


def _cheer():
    # "ta-da!" with glitter
    ta = mix(pluck(nf("G4"), 0.2, seed=3), pluck(nf("D5"), 0.2, seed=4), gains=(0.7, 0.5))
    da = mix(pluck(nf("C5"), 1.0, seed=5), pluck(nf("E5"), 1.0, seed=6), pluck(nf("G5"), 1.0, seed=8),
             gains=(0.6, 0.5, 0.5))
    glitter = sequence([(bell(nf(n), 0.18, 0.08), -0.1) for n in ("C7", "E7", "G7", "C7", "E7", "G7", "C8")])
    out = sequence([(ta, -0.04), (da, 0)])
    return mix(out, [0.0] * int(0.22 * 44100) + glitter, gains=(1.0, 0.25))


def _tool_particle():
    # magic sparkle: a quick run of tiny bells going up
    names = ("C6", "E6", "G6", "C7", "E7", "G7")
    return sequence([(bell(nf(n), 0.22, 0.1), -0.16) for n in names] + [(bell(nf("C8"), 0.5, 0.2), 0)])


def _pick():
    # picking up a honey block: a soft rising "bloop"
    return fade(tone(300, 0.14, ((1.0, 1.0), (2.0, 0.2)), attack=0.003, decay=0.08, glide_to=620), 0.002, 0.03)


def _put_misfit():
    # it does not fit: a soft falling "boing-bonk"
    boing = tone(420, 0.3, ((1.0, 1.0), (1.5, 0.2)), attack=0.003, decay=0.12, glide_to=180, vibrato=0.04,
                 vib_rate=18)
    return fade(mix(boing, noise(0.06, seed=11, lowpass=0.08, decay=0.02), gains=(1.0, 0.5)), 0.002, 0.04)


def _win():
    # victory jingle: a skipping tune ending on a held chord
    tune = [("G4", 0.12), ("C5", 0.12), ("E5", 0.12), ("G5", 0.24), ("E5", 0.12)]
    parts = [(pluck(nf(n), d + 0.1, seed=20 + i), -0.1) for i, (n, d) in enumerate(tune)]
    end = mix(pluck(nf("C5"), 1.0, seed=30), pluck(nf("E5"), 1.0, seed=31), pluck(nf("G5"), 1.0, seed=32),
              pluck(nf("C6"), 1.0, seed=33), gains=(0.5, 0.4, 0.4, 0.5))
    return mix(sequence(parts + [(end, 0)]), sequence([(silence(0.55), 0), (bell(nf("C7"), 0.6, 0.25), 0)]),
               gains=(1.0, 0.25))


def _ouch():
    # a spider is hit: a short cartoon "boing" down
    return fade(tone(700, 0.28, ((1.0, 1.0), (2.0, 0.1)), attack=0.002, decay=0.12, glide_to=260, vibrato=0.05,
                     vib_rate=22), 0.002, 0.05)


def _bee_to_hurdle():
    # a shot meets a web or the big spider: a soft puff with a tiny pitch
    puff = noise(0.2, seed=13, lowpass=0.12, decay=0.05)
    return fade(mix(puff, tone(260, 0.12, decay=0.04, glide_to=200), gains=(1.0, 0.4)), 0.002, 0.03)


def _hit_hurdle():
    # the bee bumps a log: a hollow wooden knock
    knock = mix(tone(190, 0.25, ((1.0, 1.0), (2.7, 0.3)), attack=0.001, decay=0.06, glide_to=120),
                noise(0.05, seed=17, lowpass=0.3, decay=0.01), gains=(1.0, 0.4))
    return fade(knock, 0.001, 0.04)


def _bee_tap():
    # one wing beat upwards: a short soft buzz
    buzz = tone(180, 0.16, ((1.0, 1.0), (2.0, 0.5), (3.0, 0.3), (4.0, 0.15)), attack=0.004, decay=0.08,
                glide_to=260, vibrato=0.08, vib_rate=40)
    return fade(lowpass(buzz, 0.35), 0.003, 0.03)


def _beepoint():
    # a bee point collected: one bright "bling" with a shimmer
    return mix(bell(nf("A6"), 0.45, 0.18), [0.0] * 2600 + bell(nf("E7"), 0.35, 0.12), gains=(1.0, 0.4))


def _die2():
    # nectar in the maze: a quick two-step blip up
    return sequence([(tone(nf("E5"), 0.07, ((1.0, 1.0), (2.0, 0.2)), attack=0.002, decay=0.05), -0.01),
                     (tone(nf("A5"), 0.14, ((1.0, 1.0), (2.0, 0.2)), attack=0.002, decay=0.07), 0)])


def _lice_die():
    # a fly is squashed: a small wet "splat"
    splat = noise(0.22, seed=19, lowpass=0.25, decay=0.05)
    return fade(mix(splat, tone(330, 0.15, decay=0.04, glide_to=120), gains=(1.0, 0.5)), 0.001, 0.05)


EFFECTS = {
    "tap button.mp3": ("soft bubble pop", "every button (playTapSound)", _tap),
    "connect_M1.mp3": ("two bright bell notes going up: nectar collected", "BeeFarming, NectarHunt", _connect),
    "newStar1.mp3": ("gentle falling whistle: a bee flutters down", "BeeFarming (lost bee), HoneyLifeResult "
                     "(maze lost)", _new_star),
    "snd_LevelComplate.mp3": ("little fanfare up the chord", "HiveRepairResult, HiveDefenceResult, HoneyLifeResult",
                              _level_complete),
    "cheer.mp3": ("'ta-da!' chord with glitter", "Hand_Indication.Particle (celebrate)", _cheer),
    "tool_particle.mp3": ("magic sparkle of tiny bells", "Hand_Indication.Particle (new hive)", _tool_particle),
    "PickHoneyDie.mp3": ("soft rising bloop: a block picked up", "HiveRepair (playTapSound)", _pick),
    "PutHoneyDie.mp3": ("soft falling boing: the block does not fit", "HiveRepair (misfit)", _put_misfit),
    "win.mp3": ("skipping victory jingle", "HiveDefence, BuzzyBee", _win),
    "ouch.mp3": ("short cartoon boing down: a spider is hit", "HiveDefence", _ouch),
    "BeetoHurdle.mp3": ("soft puff: a shot meets a web", "HiveDefence", _bee_to_hurdle),
    "Hit_Hurdle.mp3": ("hollow wooden knock: the bee bumps a log", "BuzzyBee", _hit_hurdle),
    "BeeTap.mp3": ("short soft buzz: one wing beat up", "BuzzyBee", _bee_tap),
    "Beepoint_Collect.mp3": ("bright bling: a bee point collected", "BuzzyBee", _beepoint),
    "die2.mp3": ("quick two-step blip: nectar in the maze", "MazeCollect", _die2),
    "liceDie2.mp3": ("small wet splat: a fly is squashed", "FlyHunt", _lice_die),
}
