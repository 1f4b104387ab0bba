#!/usr/bin/env python3
"""Writes the checker's hand-made seeds into fuzz/corpus/checker/ (format:
fuzz/fuzz_case.h).

One seed per verdict or fault the checker knows, each as small as it can be,
so the fuzzer starts from every branch. Run it again after changing a seed.

Usage: make_seed_corpus.py [DIR]   (DIR instead of fuzz/corpus/checker/, for a merge)
"""
import pathlib
import sys

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus" / "checker"
SEP = "~~~\n"

# Faces numbered 1 to 6: a1 b1 scores 5 + 4, a1 b1 c1 adds 3, a1 a2 scores 5 + 2.
INPUT = "a1 b1\n1 2 3 4 5 6\n"
INPUT_LONG = "a1 c1\n1 2 3 4 5 6\n"
TOO_MANY_CELLS = "a1 " * 1000 + "\n"


def seed(header, input_bytes="", output="", answer="", result=None, own=None):
    parts = [input_bytes, output, answer]
    if result is not None or own is not None:
        parts.append((result or "") + "\n")
    if own is not None:
        parts.append(own + "\n")
    return header + "\n" + SEP.join(parts)


SEEDS = {
    "accepted": seed("3", INPUT, "9\na1 b1\n", "9\n"),
    "accepted_three_cells": seed("3", INPUT_LONG, "12\na1 b1 c1\n", "12\n"),
    "accepted_hex_lengths": seed("3", INPUT, "$9\na1\tb1\r\n", "$09\n"),
    "accepted_hex_letters": seed("3", INPUT_LONG, "$c\na1 b1 c1\n", "$0C\n"),
    "accepted_long_blank_runs": seed(
        "3", INPUT, "9" + " " * 40 + "\r\n" * 20 + "a1 b1" + "\t" * 50, "9\n"),
    "accepted_signed_hex": seed("3", INPUT, "-$FFFFFFF7\na1 b1\n", "+$9\n"),
    "accepted_short_blank_run": seed("3", INPUT, "9" + " " * 20 + "a1 b1", "+9\n"),
    "accepted_eof_mark": seed("3", INPUT, "9 a1 b1\x1ajunk", "9\x1a"),
    "accepted_one_byte_reads": seed("3ccc", INPUT_LONG, "12\na1 b1 c1\n", "12\n"),
    "accepted_result_file": seed("4", INPUT, "9\na1 b1\n", "9\n", "result.txt"),
    "extra_output": seed("3", INPUT, "9\na1 b1\n\nzz\n", "9\n"),
    "extra_output_result_file": seed("4", INPUT, "9\na1 b1 !", "9\n", "out/res.txt"),
    "claim_above_jury": seed("3", INPUT, "10\na1 b1\n", "9\n"),
    "too_many_cells": seed("3", INPUT, "9\n" + TOO_MANY_CELLS, "9\n"),
    "too_short": seed("3", INPUT, "5\na1\n", "9\n"),
    "too_short_empty_path": seed("4", INPUT, "0\n", "9\n", "r"),
    "bad_cell": seed("3", INPUT, "9\na1 b0\n", "9\n"),
    "bad_cell_upper": seed("3", INPUT, "9\nA1 b1\n", "9\n"),
    "word_too_long": seed("3", INPUT, "9\na1 " + "x" * 300 + "\n", "9\n"),
    "wrong_ends": seed("3", INPUT, "9\nb1 a1\n", "9\n"),
    "wrong_start_digit": seed("3", INPUT, "9\na2 b2\n", "9\n"),
    "wrong_end_letter": seed("3", INPUT_LONG, "9\na1 b1\n", "9\n"),
    "wrong_end_digit": seed("3", INPUT, "9\na1 b1 b2\n", "9\n"),
    "illegal_step": seed("3", INPUT_LONG, "9\na1 c1\n", "9\n"),
    "illegal_jump": seed("3", "a1 e1\n1 2 3 4 5 6\n", "9\na1 e1\n", "9\n"),
    "illegal_step_back": seed("3", "c1 a1\n1 2 3 4 5 6\n", "9\nc1 a1\n", "9\n"),
    "wrong_sum": seed("3", INPUT, "8\na1 b1\n", "9\n"),
    "wrong_sum_result_file": seed("4", INPUT, "8\na1 b1\n", "9\n", "result.txt"),
    "jury_shorter": seed("3", INPUT, "9\na1 b1\n", "10\n"),
    "jury_shorter_result_file": seed("4", INPUT, "9\na1 b1\n", "10\n", "result.txt"),
    "output_not_integer": seed("3", INPUT, "nine\na1 b1\n", "9\n"),
    "output_integer_too_large": seed("3", INPUT, "40000\na1 b1\n", "9\n"),
    "output_integer_overflow": seed("3", INPUT, "99999999999\n", "9\n"),
    "output_digit_then_colon": seed("3", INPUT, "9:\na1 b1\n", "9\n"),
    "output_negative": seed("3", INPUT, "-5\na1 b1\n", "9\n"),
    "output_long_token_comment_cut": seed("4", INPUT, "y" * 250 + "\n", "9\n", "result.txt"),
    "output_empty": seed("3", INPUT, "", "9\n"),
    "output_blank_only": seed("3", INPUT, " \r\n\t", "9\n"),
    "output_binary": seed("3", INPUT, "9\na1\x00b1 \x80\xff\n", "9\n"),
    "answer_not_integer": seed("3", INPUT, "9\na1 b1\n", "$\n"),
    "answer_long_token_comment_cut": seed("3", INPUT, "9\na1 b1\n", "7" * 240 + "\n"),
    "input_faces_not_integers": seed("3", "a1 b1\n1 2 x 4 5 6\n", "9\na1 b1\n", "9\n"),
    "input_short": seed("3", "a1", "9\na1 b1\n", "9\n"),
    "input_missing": seed("3i", INPUT, "9\na1 b1\n", "9\n"),
    "output_missing": seed("3o", INPUT, "9\na1 b1\n", "9\n"),
    "answer_missing": seed("3a", INPUT, "9\na1 b1\n", "9\n"),
    "output_read_fails": seed("3O", INPUT, "9\na1 b1\n", "9\n"),
    "input_read_fails_result_file": seed("4I", INPUT, "9\na1 b1\n", "9\n", "result.txt"),
    "answer_size_fails": seed("3s", INPUT, "9\na1 b1\n", "9\n"),
    "result_file_fails": seed("4f", INPUT, "9\na1 b1\n", "9\n", "/full/result.txt"),
    "result_file_empty_name": seed("4", INPUT, "9\na1 b1\n", "9\n", ""),
    "result_file_name_with_nul": seed("4", INPUT, "9\na1 b1\n", "9\n", "res\x00ult"),
    "result_file_name_long_fails": seed("4f", INPUT, "9\na1 b1\n", "9\n", "d/" * 200 + "r"),
    "result_file_is_the_answer": seed("4", INPUT, "9\na1 b1\n", "9\n", "answer.txt"),
    "result_file_is_the_missing_input": seed("4i", INPUT, "9\na1\n", "9\n", "input.txt"),
    # Once broke "a file the checker reads never becomes the result file":
    # the missing output ended the run before the answer was opened.
    "result_file_is_the_answer_output_missing": seed("4o", INPUT, "", "9\n", "answer.txt"),
    "out_of_handles_at_input": seed("3h", INPUT, "9\na1 b1\n", "9\n"),
    "out_of_handles_at_answer_result_file": seed("4hhh", INPUT, "9\na1 b1\n", "9\n", "result.txt"),
    "input_cell_capital": seed("3", "A1 b1\n1 2 3 4 5 6\n", "9\na1 b1\n", "9\n"),
    "input_leading_blank": seed("4", " " + INPUT, "9\na1 b1\n", "9\n", "result.txt"),
    "output_token_with_escapes": seed("4", INPUT, "\x1b]0;t\x07\x1b[2J\x7f\r\n", "9\n", "result.txt"),
    "result_file_name_with_line_break_fails": seed("4f", INPUT, "9\na1 b1\n", "9\n", "r\r\n.Result Number = 0"),
    "usage_no_arguments": seed("0", own="/judge/bin/check"),
    "usage_two_arguments": seed("2", INPUT, own="C:\\judge\\check.exe"),
    "usage_five_arguments": seed("5", INPUT, "9\na1 b1\n", "9\n", "result.txt", "check"),
    "usage_no_own_path": seed("1"),
}


def main():
    corpus = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else CORPUS
    corpus.mkdir(parents=True, exist_ok=True)
    for name, text in SEEDS.items():
        (corpus / name).write_bytes(text.encode("latin-1"))
    print(f"{len(SEEDS)} seeds written to {corpus}")


if __name__ == "__main__":
    main()
