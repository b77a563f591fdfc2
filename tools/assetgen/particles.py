"""Particle descriptions (property-list XML read by our engine) and their small white textures.

Angles are degrees (0 = right, 90 = up), speeds in units per second, gravity in units per
second squared, sizes in units, colours as "r g b a" from 0 to 1; a duration of -1 emits until
the game stops the emitter. The textures are white so that the colours tint them.
"""

from dataclasses import dataclass, field

KEYS = ("texture", "maxParticles", "duration", "emissionRate", "life", "lifeVariance", "speed",
        "speedVariance", "angle", "angleVariance", "gravityX", "gravityY", "positionVarianceX",
        "positionVarianceY", "startSize", "startSizeVariance", "endSize", "endSizeVariance",
        "startColor", "endColor", "additive")
INTEGER_KEYS = {"maxParticles"}
STRING_KEYS = {"texture", "startColor", "endColor"}
BOOL_KEYS = {"additive"}


@dataclass
class Emitter:
    """One particle description: file name, what it is for, and its parameters."""
    name: str
    shows: str
    used_by: str
    params: dict = field(default_factory=dict)


def _num(v):
    text = "%.4g" % v
    return text


def plist_text(params):
    """The property-list XML of an emitter, keys in the engine's order."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0"><dict>']
    for key in KEYS:
        if key not in params:
            continue
        v = params[key]
        if key in BOOL_KEYS:
            lines.append("  <key>%s</key><%s/>" % (key, "true" if v else "false"))
        elif key in STRING_KEYS:
            if isinstance(v, (tuple, list)):
                v = " ".join(_num(x) for x in v)
            lines.append("  <key>%s</key><string>%s</string>" % (key, v))
        elif key in INTEGER_KEYS:
            lines.append("  <key>%s</key><integer>%d</integer>" % (key, int(v)))
        else:
            lines.append("  <key>%s</key><real>%s</real>" % (key, _num(v)))
    lines.append("</dict></plist>")
    return "\n".join(lines) + "\n"


HONEY_START = (1.0, 0.86, 0.25, 1.0)
HONEY_END = (1.0, 0.6, 0.1, 0.0)

EMITTERS = [
    Emitter("sunshine.plist", "warm golden glow rising around a flower while a bee drinks (runs until "
            "stopped, 2 s later)", "BeeFarming (flower shine)", dict(
                texture="particle_glow.png", maxParticles=50, duration=-1, emissionRate=28, life=1.1,
                lifeVariance=0.3, speed=40, speedVariance=15, angle=90, angleVariance=60, gravityX=0,
                gravityY=25, positionVarianceX=30, positionVarianceY=20, startSize=30, startSizeVariance=8,
                endSize=6, endSizeVariance=2, startColor=HONEY_START, endColor=HONEY_END, additive=True)),
    Emitter("sunshineNew.plist", "short burst of honey sparkles on a collection (restarted each time, never "
            "stopped)", "NectarHunt, FlyHunt, BuzzyBee", dict(
                texture="particle_spark.png", maxParticles=40, duration=0.3, emissionRate=120, life=0.8,
                lifeVariance=0.2, speed=120, speedVariance=40, angle=90, angleVariance=180, gravityX=0,
                gravityY=-120, positionVarianceX=10, positionVarianceY=10, startSize=28, startSizeVariance=6,
                endSize=4, endSizeVariance=0, startColor=HONEY_START, endColor=HONEY_END, additive=True)),
    Emitter("Tap_on_number_particale.plist", "quick pop of little stars where the bird bumps the bee",
            "NectarHunt (hit spark)", dict(
                texture="particle_star.png", maxParticles=30, duration=0.2, emissionRate=150, life=0.5,
                lifeVariance=0.15, speed=160, speedVariance=50, angle=90, angleVariance=180, gravityX=0,
                gravityY=0, positionVarianceX=6, positionVarianceY=6, startSize=24, startSizeVariance=6,
                endSize=2, endSizeVariance=0, startColor=(1.0, 0.95, 0.6, 1.0), endColor=(1.0, 0.55, 0.1, 0.0),
                additive=True)),
    Emitter("Tool_Completion.plist", "one-second shower of honey sparkles over the new hive",
            "Hand_Indication.Particle (bee farming second hive)", dict(
                texture="particle_spark.png", maxParticles=70, duration=1.0, emissionRate=60, life=1.2,
                lifeVariance=0.3, speed=90, speedVariance=30, angle=90, angleVariance=180, gravityX=0,
                gravityY=-40, positionVarianceX=40, positionVarianceY=30, startSize=32, startSizeVariance=8,
                endSize=6, endSizeVariance=2, startColor=HONEY_START, endColor=HONEY_END, additive=True)),
    Emitter("PhaseCompleteParticle.plist", "big celebration fountain of golden stars (one burst)",
            "Hand_Indication.Particle (celebrate)", dict(
                texture="particle_star.png", maxParticles=130, duration=1.5, emissionRate=80, life=1.6,
                lifeVariance=0.4, speed=220, speedVariance=60, angle=90, angleVariance=50, gravityX=0,
                gravityY=-300, positionVarianceX=20, positionVarianceY=5, startSize=30, startSizeVariance=10,
                endSize=10, endSizeVariance=4, startColor=(1.0, 0.85, 0.2, 1.0), endColor=(1.0, 0.55, 0.1, 0.0),
                additive=False)),
]


def texture_pictures():
    """The three 64 x 64 white particle textures (needs cairo)."""
    import math

    from .picture import Picture
    from .style import circle, glow, star

    def soft(ctx, w, h):
        glow(ctx, w / 2, h / 2, w / 2, (255, 255, 255), 1.0)

    def spark(ctx, w, h):
        glow(ctx, w / 2, h / 2, w * 0.32, (255, 255, 255), 0.8)
        ctx.set_source_rgba(1, 1, 1, 1)
        star(ctx, w / 2, h / 2, w * 0.48, w * 0.09, points=4, angle=-90)
        ctx.fill()

    def star5(ctx, w, h):
        glow(ctx, w / 2, h / 2, w * 0.5, (255, 255, 255), 0.45)
        ctx.set_source_rgba(1, 1, 1, 1)
        star(ctx, w / 2, h / 2 + 2, w * 0.4, w * 0.19, points=5)
        ctx.fill()

    use = "particle emitters (tinted by the description's colours)"
    why = "64: crisp at the largest start size (up to 42)"
    return [Picture("particle_glow.png", 64, 64, soft, "white soft round glow", "sunshine.plist; " + use, why),
            Picture("particle_spark.png", 64, 64, spark, "white four-point sparkle",
                    "sunshineNew.plist, Tool_Completion.plist; " + use, why),
            Picture("particle_star.png", 64, 64, star5, "white five-point star",
                    "Tap_on_number_particale.plist, PhaseCompleteParticle.plist; " + use, why)]
