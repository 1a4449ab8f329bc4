#!/usr/bin/env python3
"""Writes the Simplified Chinese texts of resources/translations/almanac_zh_Hans.ts
from the Traditional ones.

Each entry's Traditional text is its translation in almanac_zh_Hant.ts, or the
term itself where that file leaves the entry empty. The texts are converted
with OpenCC's tw2sp configuration (Taiwan Traditional to Simplified, with the
mainland's phrases), then the corrections below, each found by reading the
converted file over, are applied. The file is then reviewed like any source.

Needs the opencc command, which the build does not: Debian package opencc. The
file was made with the Debian package 1.1.6+ds1-1 (its opencc reports itself as
1.1.5). Run it from the top of the worktree after a Traditional text changes or
update_translations adds entries:

    scripts/make-simplified-translations.py           # rewrites the file
    scripts/make-simplified-translations.py --check   # fails when it differs
"""

import html
import pathlib
import re
import subprocess
import sys

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "resources" / "translations"
TRADITIONAL = FOLDER / "almanac_zh_Hant.ts"
SIMPLIFIED = FOLDER / "almanac_zh_Hans.ts"
OPENCC_CONFIG = "tw2sp.json"

# Punctuation of the mainland, in every text.
PUNCTUATION = {"「": "“", "」": "”", "『": "‘", "』": "’"}

# Words that tw2sp leaves or makes other than the mainland's standard form,
# replaced wherever they occur.
WORDS = {
    # The sign is written 摩羯座 on the mainland.
    "魔羯": "摩羯",
    # tw2sp turns 複製 (copy) into 拷贝; the mainland's interfaces say 复制.
    "拷贝": "复制",
    # tw2sp reads 智慧 as the "smart" of devices (智能); folk wisdom stays 智慧.
    "民间智能": "民间智慧",
    # tw2sp writes 龍抬頭 as 龙擡头; the festival is 龙抬头.
    "擡": "抬",
    # tw2sp reads 資料 as data (数据); the day's facts are 资料.
    "本日数据": "本日资料",
}

MESSAGE = re.compile(
    r"(    <message>\n        <source>(.*?)</source>\n(?:        <comment>(.*?)</comment>\n)?)"
    r"        <translation( type=\"unfinished\")?>(.*?)</translation>\n",
    re.S,
)


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def key(source, comment):
    return (html.unescape(source), html.unescape(comment or ""))


def traditional_texts():
    texts = {}
    for match in MESSAGE.finditer(TRADITIONAL.read_text(encoding="utf-8")):
        _, source, comment, unfinished, translation = match.groups()
        term = key(source, comment)
        texts[term] = html.unescape(translation) if translation and not unfinished else term[0]
    return texts


# Stands for a text's own line breaks while opencc reads one text a line.
LINE_BREAK = "\u2028"


def convert(texts):
    assert not any(LINE_BREAK in text for text in texts)
    lines = [text.replace("\n", LINE_BREAK) for text in texts]
    result = subprocess.run(["opencc", "-c", OPENCC_CONFIG], input="\n".join(lines) + "\n",
                            capture_output=True, text=True, check=True)
    converted = result.stdout.split("\n")[: len(texts)]
    assert len(converted) == len(texts)
    return [text.replace(LINE_BREAK, "\n") for text in converted]


def corrected(text):
    for table in (PUNCTUATION, WORDS):
        for old, new in table.items():
            text = text.replace(old, new)
    return text


def simplified_file():
    traditional = traditional_texts()
    terms = list(traditional)
    simplified = dict(zip(terms, convert([traditional[t] for t in terms])))

    def fill(match):
        head, source, comment, _, _ = match.groups()
        term = key(source, comment)
        if term not in simplified:
            return match.group(0)
        text = corrected(simplified[term])
        return f"{head}        <translation>{escape(text)}</translation>\n"

    return MESSAGE.sub(fill, SIMPLIFIED.read_text(encoding="utf-8"))


def main():
    text = simplified_file()
    if "--check" in sys.argv[1:]:
        if text != SIMPLIFIED.read_text(encoding="utf-8"):
            sys.exit(f"{SIMPLIFIED.name} differs from the conversion of {TRADITIONAL.name}")
        return
    SIMPLIFIED.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
