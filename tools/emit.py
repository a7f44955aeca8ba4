"""The command line that every table generator shares: write the generated
source to standard output or to a file (-o), or check that a committed file
is exactly what the generator writes (--check)."""
import argparse
import sys


class CheckFailed(Exception):
    """A figure that the generated data must show does not hold."""


def check(condition, message):
    """Fails the generator with message unless condition holds."""
    if not condition:
        raise CheckFailed(message)


def run(name, description, generate):
    """Parses the command line and writes or checks generate()'s text."""
    parser = argparse.ArgumentParser(description=description)
    group = parser.add_mutually_exclusive_group()
    group.add_argument("-o", "--output", help="write the source to this file")
    group.add_argument("--check", metavar="FILE",
                       help="fail unless FILE is exactly the generated source")
    args = parser.parse_args()
    try:
        text = generate()
    except CheckFailed as failure:
        sys.exit(f"{name}: {failure}")
    if args.check:
        with open(args.check, encoding="utf-8", newline="") as f:
            if f.read() != text:
                sys.exit(f"{name}: {args.check} differs from the generated source")
    elif args.output:
        with open(args.output, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
