#!/usr/bin/env python3
"""Writes the placeholder sounds: short mono tones, 16-bit at 22050 Hz, a few kilobytes each.

Run from the repository root: python3 tools/make_tones.py  (rewrites assets/Sounds/*.wav and the
game's music, sounds and voice lines under assets/Worm/Audio)
"""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
ASSETS = Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "Sounds"
GAME_AUDIO = ASSETS / "Worm" / "Audio"

# name: (list of (frequency Hz, seconds), loudness); a list of notes plays them one after another.
TONES = {
    "Click": ([(1200, 0.04)], 0.5),
    "Pop": ([(660, 0.06), (990, 0.06)], 0.6),
    "Coin": ([(988, 0.07), (1319, 0.18)], 0.5),
    "Win": ([(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.25)], 0.5),
    "Lose": ([(392, 0.15), (330, 0.15), (262, 0.3)], 0.5),
    "Hit": ([(140, 0.1)], 0.8),
    "Whoosh": ([(300, 0.2)], 0.3),
}

# The audio manager's clips by id, and voice lines under Localized/<language>/.
GAME_TONES = {
    "click": ([(1200, 0.04)], 0.5),
    "mainTrack1": ([(262, 0.4), (330, 0.4), (392, 0.4), (330, 0.4)], 0.25),
    "mainTrack2": ([(294, 0.4), (370, 0.4), (440, 0.4), (370, 0.4)], 0.25),
    "mainTrack3": ([(330, 0.4), (415, 0.4), (494, 0.4), (415, 0.4)], 0.25),
    "mainTrack4Hell": ([(110, 0.5), (104, 0.5), (98, 0.5)], 0.3),
    "mainTrack5Heaven": ([(523, 0.5), (659, 0.5), (784, 0.5)], 0.2),
    "mainTrack6Snake": ([(196, 0.25), (247, 0.25), (294, 0.25), (247, 0.25)], 0.25),
    "hit1": ([(160, 0.08)], 0.7),
    "hit2": ([(120, 0.1)], 0.7),
    "close": ([(880, 0.05), (660, 0.07)], 0.4),
    "coins": ([(988, 0.07), (1319, 0.07), (1568, 0.15)], 0.5),
    "judgment_level_theme": ([(220, 0.5), (262, 0.5), (294, 0.5), (262, 0.5)], 0.2),
    "judgment_heaven_1": ([(784, 0.1), (1047, 0.2)], 0.5),
    "heaven_build_1": ([(392, 0.08), (523, 0.08), (659, 0.16)], 0.5),
    "heaven_build_2": ([(440, 0.08), (554, 0.08), (659, 0.16)], 0.5),
    "heaven_build_3": ([(349, 0.08), (440, 0.08), (523, 0.16)], 0.5),
    "heaven_choir_1": ([(523, 0.3), (659, 0.3), (784, 0.5)], 0.3),
    "heaven_choir_2": ([(587, 0.3), (740, 0.3), (880, 0.5)], 0.3),
    "heaven_choir_3": ([(494, 0.3), (622, 0.3), (740, 0.5)], 0.3),
    "judgment_heaven_2": ([(659, 0.1), (988, 0.2)], 0.5),
    "judgment_hell_1": ([(147, 0.15), (110, 0.25)], 0.6),
    "judgment_hell_2": ([(165, 0.15), (98, 0.25)], 0.6),
    "judgment_fake_1": ([(440, 0.08), (415, 0.08), (392, 0.2)], 0.5),
    "hell_level_up": ([(392, 0.1), (523, 0.1), (659, 0.1), (784, 0.25)], 0.5),
    "hell_build": ([(196, 0.06), (147, 0.06), (220, 0.14)], 0.6),
    "miteDetach1": ([(700, 0.05), (420, 0.08)], 0.5),
    "miteDetach2": ([(620, 0.05), (360, 0.09)], 0.5),
    "slow_mo": ([(330, 0.15), (220, 0.3)], 0.4),
    "open_mechanic": ([(523, 0.08), (784, 0.08), (1047, 0.2)], 0.5),
    "wormDrag": ([(180, 0.12), (200, 0.12), (170, 0.12)], 0.25),
    "wormDetach1": ([(440, 0.05), (880, 0.12)], 0.5),
    "wormDetach2": ([(660, 0.06), (990, 0.06)], 0.5),
    "level_complete": ([(523, 0.1), (659, 0.1), (784, 0.12), (1047, 0.3)], 0.45),
    "level_bonus_completed": ([(523, 0.1), (659, 0.1), (784, 0.1), (1047, 0.1), (1319, 0.3)], 0.45),
    "reward1": ([(784, 0.08), (1047, 0.2)], 0.45),
    "reward2": ([(659, 0.08), (988, 0.2)], 0.45),
    "star_low1": ([(440, 0.08)], 0.4),
    "star_low2": ([(392, 0.08)], 0.4),
    "star_high": ([(880, 0.07), (1175, 0.15)], 0.45),
    "switch_on": ([(990, 0.04), (1320, 0.05)], 0.45),
    "switch_off": ([(1320, 0.04), (990, 0.05)], 0.45),
    "pg_plug_pop1": ([(520, 0.05), (1040, 0.07)], 0.5),
    "pg_plug_pop2": ([(470, 0.05), (940, 0.07)], 0.5),
    "pg_gear_loop": ([(90, 0.1), (120, 0.1), (90, 0.1), (120, 0.1)], 0.25),
    "rotationShelf_1": ([(200, 0.08), (150, 0.1)], 0.6),
    "rotationShelf_2": ([(220, 0.08), (165, 0.1)], 0.6),
    "chest_open": ([(392, 0.08), (523, 0.08), (659, 0.08), (784, 0.2)], 0.45),
    "water_splash": ([(220, 0.05), (180, 0.12)], 0.5),
    "water_flow": ([(150, 0.3), (160, 0.3), (145, 0.3)], 0.2),
    "pg_fish_bite_1": ([(300, 0.05), (200, 0.08)], 0.6),
    "pg_fish_bite_2": ([(340, 0.05), (230, 0.08)], 0.6),
    "pg_fish_slapping": ([(120, 0.08), (0, 0.07), (130, 0.08), (0, 0.07)], 0.5),
    "pg_fish_aggro": ([(90, 0.2), (110, 0.15)], 0.5),
    "pg_claw_latch": ([(880, 0.03), (660, 0.06)], 0.5),
    "pg_hook_pickup": ([(520, 0.04), (780, 0.06)], 0.5),
    "pg_crossbow_shot": ([(900, 0.03), (300, 0.08)], 0.55),
    "pg_arrow_hit": ([(240, 0.04), (160, 0.06)], 0.55),
    "pg_arrow_ricochet": ([(1400, 0.03), (1800, 0.05)], 0.45),
    "pg_arrow_hit_1": ([(500, 0.04), (330, 0.07)], 0.55),
    "pg_arrow_hit_2": ([(460, 0.04), (300, 0.07)], 0.55),
    "pg_flamer_start": ([(180, 0.06), (260, 0.08), (340, 0.1)], 0.5),
    "pg_flamer_loop": ([(70, 0.1), (85, 0.1), (75, 0.1), (90, 0.1)], 0.3),
    "level_daily_complete": ([(659, 0.1), (784, 0.1), (988, 0.1), (1319, 0.3)], 0.45),
    # pipe networks: the worm's ride, a sucked fish, the network's start and its running loop
    "vacuum_start_l": ([(180, 0.1), (260, 0.15), (340, 0.2)], 0.4),
    "vacuum_cycle_l": ([(340, 0.25), (320, 0.25), (340, 0.25), (320, 0.25)], 0.25),
    "pg_fish_sucked": ([(500, 0.05), (800, 0.08), (1100, 0.1)], 0.5),
    "pipe_start": ([(110, 0.1), (160, 0.15), (220, 0.2)], 0.4),
    "pipe_loop": ([(110, 0.3), (115, 0.3), (110, 0.3)], 0.15),
    # corrugated tubes: the free end snapping onto a pipe end
    "pg_flexPipe_connect": ([(300, 0.04), (450, 0.05), (260, 0.06)], 0.5),
    # the snake arena: a death's coins, pickups, eating, a kill's laugh and a death's crack
    "worm_snake_coins": ([(988, 0.05), (1175, 0.05), (1319, 0.05), (1568, 0.1)], 0.45),
    "worm_snake_take_coin": ([(1319, 0.04), (1760, 0.06)], 0.4),
    "worm_snake_take_gem": ([(1568, 0.04), (2093, 0.08)], 0.4),
    "worm_snake_eat": ([(330, 0.04), (440, 0.05)], 0.5),
    "worm_laugh": ([(520, 0.06), (0, 0.03), (560, 0.06), (0, 0.03), (600, 0.08)], 0.45),
    "worm_snake_crate_break": ([(200, 0.04), (140, 0.06), (90, 0.1)], 0.6),
    "Localized/English/greeting": ([(440, 0.3), (550, 0.3)], 0.4),
    "Localized/Russian/greeting": ([(415, 0.3), (523, 0.3)], 0.4),
    "Localized/English/only_english": ([(600, 0.2)], 0.4),
}


def note(frequency, seconds, loudness):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    for i in range(count):
        # A short fade at both ends keeps the tone from clicking.
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        yield loudness * envelope * math.sin(2 * math.pi * frequency * i / RATE)


def write(folder, tones):
    for name, (notes, loudness) in tones.items():
        path = folder / f"{name}.wav"
        path.parent.mkdir(parents=True, exist_ok=True)
        samples = [s for f, t in notes for s in note(f, t, loudness)]
        with wave.open(str(path), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))
        print(f"{path.relative_to(ASSETS)}: {len(samples) / RATE:.2f} s")


def main():
    write(OUT, TONES)
    write(GAME_AUDIO, GAME_TONES)


if __name__ == "__main__":
    main()
