#!/usr/bin/env python3
"""Writes the Rhymes game's content from content/rhymes/rhymes.json: one RhymeData asset per
rhyme and language, the game's levels (one per age group), stage, skill and game, the scores of
the recorded rhymes and songs (content/sounds/songs.json) with their sung words in the
localization tables, and each recording's paragraph timings, taken from the beats its clip is
sung on.

In the lyrics of a recorded rhyme "·" marks where a word is cut into sung syllables; Spanish
words are cut by rule. A line is sung on as many notes as both languages can fill, so the
paragraphs of both recordings start on the same beats."""

import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SOURCE = CONTENT / "rhymes" / "rhymes.json"
AGE_GROUPS = ["AGES_0_1", "AGES_1_2", "AGES_2_3", "AGES_3_4", "AGES_4_5", "SING_2_3", "SING_4_5"]
ZWSP = "\u200b"
# A pentatonic tune the lines walk along: it never lands on a sour note.
SCALE = ["C4", "D4", "E4", "G4", "A4", "C5"]
CONTOURS = [[0, 1, 2, 3, 2, 1], [2, 3, 4, 3, 2, 1], [4, 3, 2, 3, 4, 5], [2, 1, 0, 1, 2, 0]]
VOWELS = set("aeiouáéíóúü")
CLUSTERS = {"pl", "pr", "bl", "br", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "tr", "ch", "ll",
            "rr", "qu", "gu"}


def spanish_syllables(word):
    """A Spanish word cut into syllables: good enough to sing, vowel runs kept whole."""
    lower = word.lower()
    nuclei = [i for i, c in enumerate(lower) if c in VOWELS and (i == 0 or lower[i - 1] not in VOWELS)]
    if len(nuclei) <= 1:
        return [word]
    cuts = []
    for a, b in zip(nuclei, nuclei[1:]):
        end = a
        while end + 1 < len(lower) and lower[end + 1] in VOWELS:
            end += 1
        consonants = lower[end + 1:b]
        if len(consonants) <= 1:
            cuts.append(end + 1)
        elif consonants[-2:] in CLUSTERS:
            cuts.append(b - 2)
        else:
            cuts.append(b - 1)
    parts, start = [], 0
    for cut in cuts:
        if cut > start:
            parts.append(word[start:cut])
            start = cut
    parts.append(word[start:])
    return parts


def units(line, language):
    """The words of a line, each a list of its sung syllables."""
    words = []
    for word in line.split():
        syllables = []
        for part in word.replace("-", "·").split("·"):
            if language == "es" and "·" not in word:
                syllables += spanish_syllables(part)
            else:
                syllables.append(part)
        words.append([s for s in syllables if s])
    return words


def fit(words, notes):
    """Joins syllables inside the longest words until the line has `notes` of them."""
    words = [list(w) for w in words]
    while sum(len(w) for w in words) > notes:
        longest = max(range(len(words)), key=lambda i: len(words[i]))
        w = words[longest]
        if len(w) < 2:
            raise SystemExit("cannot fit " + str(words) + " on " + str(notes) + " notes")
        pair = min(range(len(w) - 1), key=lambda i: len(w[i]) + len(w[i + 1]))
        w[pair:pair + 2] = [w[pair] + w[pair + 1]]
    return words


def sung(words):
    return " ".join("-".join(w) for w in words)


def plain(line):
    return line.replace("·", "")


def song(entry):
    """The score and sung texts of a recorded rhyme, and its paragraphs' start times."""
    tempo = entry.get("tempo", 108)
    texts = {"en": [], "es": []}
    notes, timings, beat = [], [], 0.0
    for verse_en, verse_es in zip(entry["en"]["verses"], entry["es"]["verses"]):
        timings.append(round(beat * 60 / tempo, 3))
        for index, (line_en, line_es) in enumerate(zip(verse_en, verse_es)):
            en, es = units(line_en, "en"), units(line_es, "es")
            count = min(sum(len(w) for w in en), sum(len(w) for w in es))
            if count < max(len(en), len(es)):
                raise SystemExit(entry["id"] + ": a line has more words than the other language "
                                 "has syllables: " + line_en + " / " + line_es)
            texts["en"].append(sung(fit(en, count)))
            texts["es"].append(sung(fit(es, count)))
            contour = CONTOURS[(len(notes) + index) % len(CONTOURS)]
            for n in range(count):
                last = n == count - 1
                step = contour[min(n * len(contour) // count, len(contour) - 1)]
                notes.append({"pitch": SCALE[0] if last and index % 2 else SCALE[step],
                              "beats": 2 if last else 1})
                beat += 2 if last else 1
        beat += 1
        notes[-1]["beats"] += 1
    return tempo, texts, notes, timings, int(beat)


# I, vi, IV, V: root, fifth and the chord above them, one bar of four beats each.
CHORDS = [("C3", "G3", "C4+E4+G4"), ("A2", "E3", "A3+C4+E4"), ("F2", "C3", "A3+C4+F4"),
          ("G2", "D3", "B3+D4+G4")]
BASS = {"wave": "triangle", "volume": 0.5, "decay": 0.25, "sustain": 0.3, "release": 0.08}
PAD = {"wave": "sine", "harmonics": [1, 0.3, 0.1], "volume": 0.18, "attack": 0.08, "decay": 0.6,
       "sustain": 0.5, "release": 0.4}


def accompaniment(tempo, beats):
    """A soft bass and chords under the voice, as long as the song."""
    bass, pad = [], []
    for beat in range(beats):
        root, fifth, chord = CHORDS[beat // 4 % len(CHORDS)]
        bass.append((root if beat % 2 == 0 else fifth) + ":1")
        if beat % 4 == 0:
            pad.append(chord + ":" + str(min(4, beats - beat)))
    return {"tempo": tempo, "loop": False, "peak": 0.3, "tracks": [
        {"instrument": BASS, "notes": " ".join(bass), "gate": 0.8},
        {"instrument": PAD, "notes": " ".join(pad), "gate": 0.95}]}


def follow_timings(body):
    """How long the ball stays on each word: a little longer at the end of a line."""
    timings = []
    for line in body.split("\n"):
        pieces = [p for p in re.split(r"[\s\-\u200b]+", re.sub(r"\[\[.*?\]\]", "", line)) if p]
        timings += [0.6] * max(len(pieces) - 1, 0) + ([0.9] if pieces else [])
    return timings


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def main():
    source = json.loads(SOURCE.read_text(encoding="utf-8"))
    levels = {group: [] for group in AGE_GROUPS}
    songs = json.loads((CONTENT / "sounds" / "songs.json").read_text(encoding="utf-8")) \
        if (CONTENT / "sounds" / "songs.json").exists() else {}
    tables = {lang: json.loads((CONTENT / "localization" / (lang + ".json")).read_text("utf-8"))
              for lang in ("en", "es")}
    for entry in source["rhymes"]:
        audio = entry.get("audio")
        if audio:
            tempo, texts, notes, timings, beats = song(entry)
            songs[audio] = {"text": audio, "tempo": tempo, "notes": notes,
                            "accompaniment": accompaniment(tempo, beats)}
        for language, name in (("en", "English"), ("es", "Spanish")):
            text = entry[language]
            if audio:
                tables[language][audio] = " ".join(texts[language])
                body = ZWSP.join("\n".join(plain(l) for l in verse) for verse in text["verses"])
                rhyme_timings = timings
            else:
                body = text["body"]
                rhyme_timings = follow_timings(body) if entry["group"] in AGE_GROUPS[:2] else []
            asset = entry["id"] + ("" if language == "en" else "Es")
            write(CONTENT / "assets" / "Tovik" / "Rhyme" / (asset + ".json"), {
                "kind": "RhymeData", "_ageGroup": entry["group"], "_language": name,
                "_imageSprite": text.get("picture", entry["picture"]), "_title": text["title"],
                "_author": text.get("author", ""), "_audioKey": audio or "NO_SOUND",
                "_body": body, "_color": entry["color"], "_timings": rhyme_timings})
            levels[entry["group"]].append("Tovik/Rhyme/" + asset)
    level_paths = []
    for index, group in enumerate(AGE_GROUPS):
        name = "RhymesLevel%02d" % (index + 1)
        level_paths.append("Tovik/Level/Rhymes/" + name)
        write(CONTENT / "assets" / "Tovik" / "Level" / "Rhymes" / (name + ".json"), {
            "kind": "LevelData", "_category": "Rhymes", "_age": float(min(index, 4)),
            "_minScoreRequirement": 0, "_numberOfInteractions": len(levels[group]),
            "_failuresMax": 0, "_parameters": levels[group]})
    write(CONTENT / "assets" / "Tovik" / "Stage" / "RhymesMainStage.json", {
        "kind": "StageData", "_skillData": "Tovik/Skill/SkillRhyming", "_levelData": level_paths})
    write(CONTENT / "sounds" / "songs.json", dict(sorted(songs.items())))
    for language, table in tables.items():
        write(CONTENT / "localization" / (language + ".json"), dict(sorted(table.items())))


if __name__ == "__main__":
    main()
