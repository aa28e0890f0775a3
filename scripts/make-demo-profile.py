#!/usr/bin/env python3
"""Writes one child's profile into a data folder, in the app's own file format, so that
screenshots and demonstrations can start from a home screen with a child on it.

usage: scripts/make-demo-profile.py DATA_DIR [NAME] [AVATAR] [SKILL=SCORE ...] [language=N]

SKILL is a skill's number (6 compares numbers); its score picks the levels the child plays.
N is the profile's language: 10 English (the default), 34 Spanish.
"""
import json
import pathlib
import struct
import sys


def nrbf_string(text: str) -> bytes:
    """A binary-serialization stream holding one string: header, string record, end."""
    data = text.encode("utf-8")
    length = len(data)
    prefix = bytearray()
    while True:
        byte = length & 0x7F
        length >>= 7
        prefix.append(byte | (0x80 if length else 0))
        if not length:
            break
    header = b"\x00" + struct.pack("<iiii", 1, -1, 1, 0)
    record = b"\x06" + struct.pack("<i", 1) + bytes(prefix) + data
    return header + record + b"\x0b"


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    name = sys.argv[2] if len(sys.argv) > 2 else "Ana"
    avatar = sys.argv[3] if len(sys.argv) > 3 else "🦊"
    unique_id = "0f8fad5b-d9cb-469f-a165-70867728950e"
    profile = {"_uniqueId": unique_id, "_name": name, "_avatarPath": avatar,
               "_birthdayMonth": 3, "_birthdayYear": 2023, "_language": 10,
               "_musicOn": True, "_audioOn": True, "_textOn": True}
    entries = [entry.split("=") for entry in sys.argv[4:]]
    for key, value in entries:
        if key == "language":
            profile["_language"] = int(value)
    reports = [entry for entry in entries if entry[0] != "language"]
    if reports:
        profile["_reports"] = [{"Skill": int(skill), "Score": int(score), "MaxScore": 100}
                               for skill, score in reports]
    (folder / "players").mkdir(parents=True, exist_ok=True)
    (folder / "players" / f"{unique_id}_data.txt").write_bytes(
        nrbf_string(json.dumps(profile, ensure_ascii=False, separators=(",", ":"))))
    (folder / "users.txt").write_bytes(nrbf_string(json.dumps({"_currentPlayerIndex": 0})))
    return 0


if __name__ == "__main__":
    sys.exit(main())
