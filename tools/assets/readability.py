#!/usr/bin/env python3
"""Prints how easy a pack's texts are to follow when read aloud to a young child: words per
sentence, the longest sentence and the Flesch-Kincaid grade, for the briefings and for every text
a child hears (briefing, narration, clues, goals, hints, answer and reveal).

    tools/assets/readability.py [PACK_FOLDER]      (default: assets/content/quillmoor)

Sentences end at ".", "!" or "?" (also before a closing quote); an ellipsis "…" does not end one.
A word is a run of letters, digits, apostrophes and hyphens; syllables are counted as groups of
vowels, less a silent final "e", at least one a word. It is a rough guide for authors, not a rule."""

import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LONGEST_ALLOWED = 15

SENTENCE_END = re.compile(r"(?<=[.!?])[\"”’)]*\s+")
WORD = re.compile(r"[A-Za-z0-9][A-Za-z0-9'’-]*")


def sentences(text):
    return [s for s in SENTENCE_END.split(text.strip()) if WORD.search(s)]


def words(sentence):
    return WORD.findall(sentence)


def syllables(word):
    word = word.lower().strip("'’")
    if word.isdigit():
        return 1
    groups = len(re.findall(r"[aeiouy]+", word))
    if word.endswith("e") and not word.endswith(("le", "ee")) and groups > 1:
        groups -= 1
    return max(groups, 1)


def figures(texts):
    all_sentences = [s for text in texts for s in sentences(text)]
    all_words = [w for s in all_sentences for w in words(s)]
    per_sentence = len(all_words) / len(all_sentences)
    per_word = sum(syllables(w) for w in all_words) / len(all_words)
    longest = max(all_sentences, key=lambda s: len(words(s)))
    grade = 0.39 * per_sentence + 11.8 * per_word - 15.59
    return per_sentence, grade, longest


def heard_texts(case):
    return ([case["briefing"], case["narration"], *case["clues"], *(p["goal"] for p in case["puzzles"]),
             *case["hints"], case["solution"]["answer"], case["solution"]["reveal"]])


def report(label, texts):
    per_sentence, grade, longest = figures(texts)
    print(f"{label}: {per_sentence:.1f} words a sentence, grade {grade:.1f}, "
          f"longest {len(words(longest))} words: {longest}")


def main(folder):
    cases = [json.loads(path.read_text(encoding="utf-8")) for path in sorted((folder / "cases").glob("case_*.json"))]
    report("briefings", [case["briefing"] for case in cases])
    report("all texts", [text for case in cases for text in heard_texts(case)])
    too_long = [(case["caseId"], s) for case in cases for s in sentences(case["briefing"])
                if len(words(s)) > LONGEST_ALLOWED]
    for case_id, sentence in too_long:
        print(f"{case_id}: briefing sentence over {LONGEST_ALLOWED} words: {sentence}")
    return 1 if too_long else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets/content/quillmoor"))
