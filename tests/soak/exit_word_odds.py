#!/usr/bin/env python3
"""How often the toddler model of kapu_soak types the child lock's way out by accident.

The way out is Ctrl and Shift held (Alt not) while Q, U, I, T are typed as four key-downs in a row; any
other key-down starts the word again, auto-repeats and the modifier keys themselves are left out (see
src/view/exit_word.cpp). This walks the word's state (letters typed so far, 0..3) through the soak's
inputs exactly, as a Markov chain, and prints the expected number of accidental exits per input and per
hundred hours at a given input rate. Keep the model below in step with tests/soak/soak_main.cpp."""
import itertools
import sys
from fractions import Fraction as F

WORD = "QUIT"
NOTES = "1234567890qwertyuiopasdfghjkl;zxcvbnm,./"
ROWS = ["1234567890", "qwertyuiop", "asdfghjkl;", "zxcvbnm,./"]


def feed(state, key, held):
    """One non-repeated key-down; returns (new state, completed)."""
    if held and key == WORD[state]:
        state += 1
        if state == len(WORD):
            return 0, 1
        return state, 0
    return (1 if held and key == WORD[0] else 0), 0


def single_key(prob_held):
    """A note key: one letter of the forty; held (Ctrl and Shift, no Alt) with prob_held."""
    out = {}
    for c in NOTES:
        for held, p in ((True, prob_held), (False, 1 - prob_held)):
            out[((c.upper(), held),)] = out.get(((c.upper(), held),), 0) + F(1, len(NOTES)) * p
    return out


def palm():
    """Neighbouring keys of one row in some order, all under the same modifiers."""
    held = F(25, 100) * F(25, 100) * F(90, 100)  # Ctrl and Shift, no Alt
    out = {}
    for row in ROWS:
        for count in range(2, 7):
            starts = 10 - count + 1
            for first in range(starts):
                keys = row[first:first + count].upper()
                orders = list(itertools.permutations(keys))
                for order in orders:
                    for h, p in ((True, held), (False, 1 - held)):
                        seq = tuple((k, h) for k in order)
                        w = F(1, 4) * F(1, 5) * F(1, starts) * F(1, len(orders)) * p
                        out[seq] = out.get(seq, 0) + w
    return out


def main():
    rate_per_second = float(sys.argv[1]) if len(sys.argv) > 1 else 10.0
    # The soak's random modifiers: Shift 25 %, Ctrl 10 %, given to a note key one time in ten.
    note_held = F(10, 100) * F(25, 100) * F(10, 100)
    # Inputs of Monkey::Act, by their share of 100 (only key-downs move the word).
    actions = [
        (F(30, 100), single_key(note_held)),  # note key tapped
        (F(8, 100), single_key(note_held)),   # note key held: its repeats do not count
        (F(4, 100), palm()),
        (F(4 + 14 + 2 + 3, 100), {(("other", False),): F(1)}),  # Space, Delete, F-keys, Esc, Alt keys
        (F(35, 100), {(): F(1)}),  # drags, double clicks, back to the window: no key-down
    ]
    n = len(WORD)
    trans = [[F(0)] * n for _ in range(n)]
    done = [F(0)] * n
    for share, seqs in actions:
        for seq, p in seqs.items():
            for s0 in range(n):
                s, completed = s0, 0
                for key, held in seq:
                    s, c = feed(s, key, held)
                    completed += c
                trans[s0][s] += share * p
                done[s0] += share * p * completed
    # Stationary distribution by power iteration (the chain falls back to 0 almost surely).
    pi = [1.0] + [0.0] * (n - 1)
    t = [[float(x) for x in row] for row in trans]
    for _ in range(200):
        pi = [sum(pi[i] * t[i][j] for i in range(n)) for j in range(n)]
    per_input = sum(pi[i] * float(done[i]) for i in range(n))
    inputs_100h = rate_per_second * 3600 * 100
    print(f"accidental exits per input: {per_input:.3e}")
    print(f"at {rate_per_second:g} inputs a second, per hundred hours: {per_input * inputs_100h:.3e}")
    print(f"one accidental exit in about {1 / (per_input * rate_per_second * 3600 * 24 * 365):.3e} years")


if __name__ == "__main__":
    main()
