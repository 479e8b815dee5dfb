#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of every fuzz target into the folders beside this
# script: a few valid files of each kind the game and its question tool
# read, small enough for the fuzzer to mutate, and the bad inputs of the
# robustness test's table (tests/robustness/tst_badinput.cpp). Run it again
# after changing a seed here; inputs added from crashes are kept.
import io
import math
import os
import random
import sqlite3
import struct
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = "Question,Answer,Wrong1,Wrong2,Wrong3"


def put(target, name, data):
    folder = os.path.join(HERE, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data.encode("utf-8") if isinstance(data, str) else data)


def noise(size, seed=20260101):
    generator = random.Random(seed)
    return bytes(generator.randrange(256) for _ in range(size))


def sqlite_file(statements, page_size=512):
    """An SQLite file made by `statements`, with small pages to keep it short."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "seed.db")
        db = sqlite3.connect(path, isolation_level=None)
        db.execute(f"PRAGMA page_size = {page_size}")
        for statement in statements:
            db.execute(statement)
        db.execute("VACUUM")
        db.close()
        with open(path, "rb") as table:
            return table.read()


FIVE = "CREATE TABLE questions (Question TEXT NOT NULL, Answer TEXT NOT NULL, Wrong1 TEXT NOT NULL, " \
       "Wrong2 TEXT NOT NULL, Wrong3 TEXT NOT NULL)"
RECORDS = [
    ("Which planet is known as the Red Planet?", "Mars", "Venus", "Jupiter", "Mercury"),
    ("Who painted \"Guernica\"?", "Pablo Picasso", "Salvador Dalí", "Joan Miró", "Francisco Goya"),
    ("Tom & Jerry: <b>who</b> chases whom?", "Tom", "Jerry", "Spike", "Tyke"),
]


def inserts(records, table="questions"):
    return [f"INSERT INTO {table} VALUES (" + ", ".join("'" + field.replace("'", "''") + "'" for field in record) + ")"
            for record in records]


def table_seeds():
    """Question tables, good and bad, as the game and the tool meet them."""
    return {
        "three-records.db": sqlite_file([FIVE] + inserts(RECORDS)),
        "gaps.db": sqlite_file([FIVE] + [f"INSERT INTO questions (rowid, Question, Answer, Wrong1, Wrong2, Wrong3) "
                                        f"VALUES ({rowid}, 'q{rowid}', 'a', 'b', 'c', 'd')" for rowid in (3, 7, 8, 40)]),
        "index.db": sqlite_file([FIVE, "CREATE INDEX byquestion ON questions (Question)"] + inserts(RECORDS)),
        "null-fields.db": sqlite_file(["CREATE TABLE questions (Question, Answer, Wrong1, Wrong2, Wrong3)",
                                       "INSERT INTO questions VALUES ('q1', 'a', 'w1', NULL, 'w3')",
                                       "INSERT INTO questions VALUES (NULL, NULL, NULL, NULL, NULL)"]),
        "question-last.db": sqlite_file(["CREATE TABLE questions (Id, Answer, Wrong1, Wrong2, Wrong3, Question)",
                                         "INSERT INTO questions VALUES (1, 'a', 'b', 'c', 'd', 'q?')",
                                         "INSERT INTO questions VALUES (2, X'00FF', 3.5, -7, 'd', 'q2?')"]),
        "invalid-utf8.db": sqlite_file([FIVE, "INSERT INTO questions VALUES (CAST(X'436166E9206175206C6169743F' AS "
                                              "TEXT), CAST(X'4F4BC3' AS TEXT), 'w1', 'w2', 'w3')"]),
        "four-columns.db": sqlite_file(["CREATE TABLE questions (Question, Answer, Wrong1, Wrong2)",
                                        "INSERT INTO questions VALUES ('q', 'a', 'w1', 'w2')"]),
        "no-questions.db": sqlite_file(["CREATE TABLE quiz (Question, Answer, Wrong1, Wrong2, Wrong3)"]
                                       + inserts(RECORDS[:1], "quiz")),
        "view.db": sqlite_file(["CREATE TABLE quiz (Question, Answer, Wrong1, Wrong2, Wrong3)",
                                "CREATE VIEW questions AS SELECT * FROM quiz"] + inserts(RECORDS, "quiz")),
        "zero-bytes.db": b"",
        "random-bytes.db": noise(4096),
        "text-file.db": "Question;Answer;Wrong1;Wrong2;Wrong3\n",
    }


def memory_file(rows, application_id=0x41534B57, extra=(), journal=None):
    statements = [f"PRAGMA application_id = {application_id}",
                  "CREATE TABLE asked (path TEXT PRIMARY KEY, size INTEGER NOT NULL, modified INTEGER NOT NULL, "
                  "records INTEGER NOT NULL, presented BLOB NOT NULL)"]
    for path, size, modified, records, bits in rows:
        statements.append(f"INSERT INTO asked VALUES ('{path}', {size}, {modified}, {records}, X'{bits.hex()}')")
    data = sqlite_file(statements + list(extra))
    if journal == "wal":  # the header's read and write versions: 2 is WAL
        data = data[:18] + b"\x02\x02" + data[20:]
    return data


HISTORY = ("/usr/share/askwright/History.db", 8192, 1700000000000, 40)
MUSIC = ("/home/ann/.local/share/askwright/questions/Music.db", 4096, 1700000123000, 9)
SPORTS = ("/usr/share/askwright/Sports.db", 8192, 1700000456000, 35)


def memory_seeds():
    return {
        "three-tables.db": memory_file([HISTORY + (b"\x05\x00\x80\x00\x01",), MUSIC + (b"\xff\x01",),
                                        SPORTS + (b"\x00" * 5,)]),
        "older-version.db": memory_file([(HISTORY[0], 4096, 1600000000000, 12, b"\x01\x02")]),
        "short-marks.db": memory_file([HISTORY + (b"\x05",)]),
        "wal.db": memory_file([MUSIC + (b"\x03\x00",)], journal="wal"),
        "other-program.db": memory_file([HISTORY + (b"\x00" * 5,)], application_id=1234),
        "foreign-sqlite.db": sqlite_file(["CREATE TABLE notes (text)", "INSERT INTO notes VALUES ('hello')"]),
        "other-columns.db": sqlite_file(["PRAGMA application_id = 1095977815", "CREATE TABLE asked (path, bits)"]),
        "empty.db": b"",
        "random-bytes.db": noise(2048),
    }


def source_seeds():
    good = "\n\n".join("\n".join(f"{tag}: {field}" for tag, field in zip("QAWWW", record)) for record in RECORDS)
    return {
        "three-records.txt": "# Arts and science\n" + good + "\n",
        "crlf.txt": good.replace("\n", "\r\n") + "\r\n",
        "incomplete.txt": "Q: Who?\nA: Me\nW: You\n",
        "missing-tag.txt": "Q: Who?\nA: Me\nW: You\nX: Them\nW: Us\n",
        "latin1.txt": "Q: Caf\xe9?\nA: Yes\nW: No\nW: Maybe\nW: Never\n".encode("latin-1"),
        "comments-between.txt": "Q: Who?\n# the answer follows\nA: Me\nW: You\nW: Them\nW: Us\n",
        "empty.txt": "",
    }


def csv_seeds():
    rows = [HEADER] + [",".join('"' + field.replace('"', '""') + '"' if any(c in field for c in ',"') else field
                                for field in record) for record in RECORDS]
    comma = "\r\n".join(rows) + "\r\n"
    return {
        "comma.csv": "\ufeff" + comma,
        "semicolon.csv": comma.replace(",", ";"),
        "tab-utf16le.csv": b"\xff\xfe" + (HEADER.replace(",", "\t") + "\r\nWho?\tMe\tYou\tThem\tUs\r\n"
                                            "Why?\tSo\tNo\tYes\tMaybe\r\n").encode("utf-16-le"),
        "utf16be.csv": b"\xfe\xff" + (HEADER + "\nWho?,Me,You,Them,Us\n").encode("utf-16-be"),
        "quoted-line-breaks.csv": HEADER + '\n"Line one\r\nline two","A ""quoted"" answer", spaced ,"",w3\n\n',
        "header-case.csv": " question , ANSWER,wrong1,Wrong2,WRONG3\nq,a,b,c,d\n",
        "unclosed-quote.csv": HEADER + '\n"never closed,a,b,c,d\n',
        "text-after-quote.csv": HEADER + '\n"q"x,a,b,c,d\n',
        "four-fields.csv": HEADER + "\nq,a,b,c\n",
        "latin1.csv": (HEADER + "\nCaf\xe9?,Oui,Non,Peut-\xeatre,Jamais\n").encode("latin-1"),
        "no-header.csv": "q,a,b,c,d\n",
    }


def trivia_seeds():
    results = [
        {"type": "multiple", "difficulty": "easy", "category": "Science &amp; Nature",
         "question": "Which gas do plants take in? &quot;CO&#8322;&quot; &#x2014; or not?",
         "correct_answer": "Carbon dioxide", "incorrect_answers": ["Oxygen", "Nitrogen", "Caf&eacute; &rsquo;s"]},
        {"type": "boolean", "difficulty": "easy", "category": "History", "question": "Rome fell in 476?",
         "correct_answer": "True", "incorrect_answers": ["False"]},
        {"type": "multiple", "difficulty": "hard", "category": "General Knowledge", "question": "&lt;b&gt;x&lt;/b&gt;",
         "correct_answer": "&amp;amp;", "incorrect_answers": ["&#0;", "&#xD800;", "&unknown;"]},
    ]
    import json
    return {
        "three-results.json": json.dumps({"response_code": 0, "results": results}),
        "no-results.json": json.dumps({"response_code": 1, "results": []}),
        "two-wrong.json": json.dumps({"response_code": 0, "results": [dict(results[0], incorrect_answers=["a", "b"])]}),
        "two-categories.json": json.dumps({"response_code": 0, "results": [
            dict(results[0], question=f"Question {n} &amp; more?") for n in range(3)] + [
            dict(results[0], category="History", question=f"When {n}?") for n in range(2)]}),
        "not-a-list.json": '{"results": {"type": "multiple"}}',
        "wrong-types.json": '{"results": [{"type": "multiple", "question": 7, "correct_answer": null, '
                            '"incorrect_answers": [1, 2, 3]}, "text", {"type": 3}]}',
        "syntax-error.json": '{"response_code": 0,\n "results": [\n',
        "entities.txt": "&amp;&lt;&gt;&quot;&apos;&nbsp;&eacute;&#233;&#xE9;&#X1F600;&#1114112;&#;&#x;&amp",
    }


def check_seeds():
    records = [RECORDS[0], RECORDS[0], ("Which planet is red?", "Mars", "mars ", "", "Red planet Mars"),
               ("Q" * 151, "A" * 51, "x", "y", "z")]
    text = "\n\n".join("\n".join(f"{tag}: {field}" for tag, field in zip("QAWWW", record)) for record in records)
    allow = "# kept on purpose\nWhich planet is red? | the planet is the point\nno reason here\n"
    return {
        "problems.txt": text + "\n",
        "with-allow-list.txt": text + "\n\n%%allow%%\n" + allow,
        "unreadable-allow-list.txt": (text + "\n%%allow%%\n").encode() + b"caf\xe9 | x\n",
    }


def bitmap(width, height, bits, rows=None, compression=0, palette=None, core=False, top_down=False, data=None):
    """A Windows bitmap; `data` (the pixel bytes) made up when not given."""
    row_bytes = (width * bits + 31) // 32 * 4
    if data is None:
        data = bytes((x * 37 + y * 11) % 256 for y in range(height if rows is None else rows)
                     for x in range(row_bytes))
    colours = palette if palette is not None else (1 << bits if bits <= 8 else 0)
    if core:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
        table = b"".join(bytes((i * 40 % 256, i * 80 % 256, i * 120 % 256)) for i in range(colours))
    else:
        info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits, compression,
                           len(data), 2835, 2835, colours if bits <= 8 else 0, 0)
        table = b"".join(bytes((i * 40 % 256, i * 80 % 256, i * 120 % 256, 0)) for i in range(colours))
        if compression == 3:
            table = struct.pack("<III", 0xF800, 0x07E0, 0x001F) if bits == 16 else \
                struct.pack("<III", 0xFF0000, 0xFF00, 0xFF)
    offset = 14 + len(info) + len(table)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + table + data


def png_bytes():
    import zlib
    raw = b"".join(b"\x00" + bytes((40, 120, 40)) * 8 for _ in range(4))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 4, 8, 2, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def picture_seeds():
    rle8 = bytes([3, 1, 0, 2, 2, 7]) + bytes([0, 0]) + bytes([0, 3, 4, 5, 6, 0]) + bytes([0, 0]) + \
        bytes([0, 2, 1, 1]) + bytes([4, 9]) + bytes([0, 1])
    rle4 = bytes([4, 0x12, 0, 0, 0, 4, 0x34, 0x56, 0, 0, 0, 1])
    good24 = bitmap(5, 3, 24)
    return {
        "rgb24.bmp": good24,
        "palette8.bmp": bitmap(6, 4, 8, palette=16),
        "mono.bmp": bitmap(9, 3, 1),
        "palette4.bmp": bitmap(7, 2, 4),
        "rgb565.bmp": bitmap(4, 3, 16, compression=3),
        "argb32.bmp": bitmap(3, 3, 32, compression=3),
        "top-down.bmp": bitmap(4, 3, 24, top_down=True),
        "core-header.bmp": bitmap(5, 3, 8, core=True, palette=4),
        "rle8.bmp": bitmap(8, 4, 8, compression=1, palette=10, data=rle8),
        "rle4.bmp": bitmap(8, 3, 4, compression=2, palette=8, data=rle4),
        "truncated.bmp": good24[:len(good24) - 10],
        "gigantic.bmp": bitmap(60000, 60000, 24, rows=0) + b"\x7f" * 1000,
        "png-named-bmp.bmp": png_bytes(),
        "text-named-bmp.bmp": "Arts and Literature: a picture of a book\n",
        # The normal picture, then after "@2x@" its twice-as-large drawing.
        "with-double.bmp": good24 + b"@2x@" + bitmap(10, 6, 24),
        "mismatched-double.bmp": good24 + b"@2x@" + bitmap(9, 6, 24),
        "truncated-double.bmp": good24 + b"@2x@" + bitmap(10, 6, 24)[:120],
    }


def wave(fmt, bits, channels=1, rate=8000, frames=64, extra=b""):
    samples = io.BytesIO()
    for frame in range(frames):
        value = 0.3 * math.sin(2 * math.pi * 440 * frame / rate)
        for _ in range(channels):
            if fmt == 3:
                samples.write(struct.pack("<f", value))
            elif bits == 8:
                samples.write(struct.pack("<B", int(128 + value * 127)))
            else:
                samples.write(int(value * (2 ** (bits - 1) - 1)).to_bytes(bits // 8, "little", signed=True))
    data = samples.getvalue()
    block = channels * bits // 8
    fmt_chunk = struct.pack("<HHIIHH", fmt, channels, rate, rate * block, block, bits) + extra
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt_chunk)) + fmt_chunk + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def cue_seeds():
    # The first byte picks the cue and the sound switch, the second the
    # letter case of the file's name, the third what lies beside it.
    return {
        "pcm16.wav": b"\x00\x00\x00" + wave(1, 16),
        "pcm8-stereo.wav": b"\x02\x05\x01" + wave(1, 8, channels=2),
        "pcm32.wav": b"\x03\x00\x02" + wave(1, 32),
        "float32.wav": b"\x01\xff\x03" + wave(3, 32),
        "extensible.wav": b"\x04\x01\x00" + wave(1, 16, extra=b"\x00\x00"),
        "sound-off.wav": b"\x81\x00\x00" + wave(1, 16),
        "random-bytes.wav": b"\x00\x00\x00" + noise(2000),
        "empty.wav": b"\x00\x00\x00",
    }


def roundtrip_seeds():
    # FuzzedDataProvider takes the record count from the end of the input.
    return {
        "texts.bin": b"\x03Which \"planet\", is red?\\\x04Mars\\\x05Venus\r\n\\\x06\tJupiter\\\x07 Mercury \\\x00\x02",
        "empty.bin": b"",
    }


def main():
    for name, data in source_seeds().items():
        put("fuzz_source", name, data)
    for name, data in roundtrip_seeds().items():
        put("fuzz_source_roundtrip", name, data)
        put("fuzz_csv_roundtrip", name, data)
    for name, data in csv_seeds().items():
        put("fuzz_csv", name, data)
    for name, data in trivia_seeds().items():
        put("fuzz_opentdb", name, data)
    for name, data in check_seeds().items():
        put("fuzz_check", name, data)
    for name, data in table_seeds().items():
        put("fuzz_questiontable", name, data)
        put("fuzz_usertables", name, b"\x00" + (data.encode() if isinstance(data, str) else data))
    put("fuzz_usertables", "capitals.db", b"\x05" + table_seeds()["three-records.db"])
    for name, data in memory_seeds().items():
        put("fuzz_askedmemory", name, data)
    for name, data in picture_seeds().items():
        put("fuzz_picture", name, data)
    for name, data in cue_seeds().items():
        put("fuzz_cue", name, data)
    # The first byte picks the kind: .db, .txt, .csv, .json (0x83: every category).
    kinds = {0: table_seeds(), 1: source_seeds(), 2: csv_seeds(), 3: trivia_seeds()}
    for kind, seeds in kinds.items():
        for name, data in list(seeds.items())[:4]:
            put("fuzz_install", name, bytes([kind]) + (data.encode() if isinstance(data, str) else data))
    put("fuzz_install", "every-category.json", b"\x83" + trivia_seeds()["two-categories.json"].encode())
    put("fuzz_install", "science.json", b"\x03" + trivia_seeds()["two-categories.json"].encode())


if __name__ == "__main__":
    main()
