#!/usr/bin/python3
"""A real decoder: Debian's zbarimg reads each exported QR code back to the
card, byte for byte. A card too long for version 40 gets no code, says so,
and is still written.

usage: zbar_reads_qr_codes.py CALCHOST
"""
import os
import subprocess
import sys
import tempfile

from card_records import RECORDS, card_of, export

# The most bytes byte mode holds at level M (ISO/IEC 18004 table 7), for
# the versions whose edges are tried.
CAPACITY_M = {6: 106, 10: 213, 40: 2331}


def version_of(modules_text):
    rows = modules_text.decode("ascii").splitlines()
    return (len(rows) - 17) // 4  # the symbol without its quiet zone


def record_of_length(calchost, length):
    """A record whose card is exactly `length` bytes: a name and as many
    telephone numbers as it takes, each line too short to be folded."""
    tel_line = len("TEL;TYPE=WORK,VOICE:\r\n")
    left = length - len(card_of(calchost, {11: "Rand"}))
    sizes = []
    while left - tel_line > 50:
        size = min(50, left - 2 * tel_line - 1)
        sizes.append(size)
        left -= tel_line + size
    sizes.append(left - tel_line)
    numbers = [str(i % 10) * size for i, size in enumerate(sizes)]
    record = {11: "Rand", 13: " * ".join(numbers)}
    size = len(card_of(calchost, record))
    if size != length:
        raise RuntimeError("a card of %d bytes, not %d" % (size, length))
    return record


def decode(picture):
    run = subprocess.run(["zbarimg", "-q", "--raw", "-Sbinary", picture], capture_output=True)
    return run.returncode, run.stdout


def main():
    calchost = sys.argv[1]
    cases = dict(RECORDS)
    expected_versions = {}
    for version in (6, 10):
        for extra in (0, 1):
            name = "edge of version %d%s" % (version, " plus one byte" if extra else "")
            cases[name] = record_of_length(calchost, CAPACITY_M[version] + extra)
            expected_versions[name] = version + extra
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "code.png")
        card_file = os.path.join(folder, "card.vcf")
        for name, record in cases.items():
            code, text, err = export(calchost, record, "--out", card_file, "--qr", picture,
                                     "--qr-text")
            if code != 0:
                failures.append("%s: export exit %d: %s" % (name, code, err.decode()))
                continue
            with open(card_file, "rb") as f:
                card = f.read()
            version = version_of(text)
            if name in expected_versions and version != expected_versions[name]:
                failures.append("%s: version %d, not %d" % (name, version,
                                                             expected_versions[name]))
            status, decoded = decode(picture)
            # Some versions of zbarimg end what they print with a line end
            # of their own, even in binary mode.
            if status != 0 or decoded not in (card, card + b"\n"):
                failures.append("%s: zbarimg (exit %d) read %r, the card is %r"
                                % (name, status, decoded[:80], card[:80]))
            else:
                print("%s: %d bytes, version %d, read back" % (name, len(card), version))
            os.unlink(picture)

        # Too long for version 40 at M: the card is written, no picture, and
        # the exit code and the message say so.
        too_long = {index: ("Überlänge %d " % index) * 70 for index in (5, 7, 9, 10, 11, 12)}
        code, _, err = export(calchost, too_long, "--out", card_file, "--qr", picture)
        with open(card_file, "rb") as f:
            card = f.read()
        if code != 3 or os.path.exists(picture) or b"QR-Code" not in err:
            failures.append("too long: exit %d, picture %s, message %r"
                            % (code, os.path.exists(picture), err))
        elif len(card) <= CAPACITY_M[40] or not card.startswith(b"BEGIN:VCARD"):
            failures.append("too long: the card written is %d bytes" % len(card))
        else:
            print("too long: %d bytes, no code, the card written" % len(card))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
