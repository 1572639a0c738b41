#!/usr/bin/python3
"""calchost run reaches the tab "Weitergeben" natively: its save button
writes the card calchost export makes, Ctrl+C copies it, and the map the
host gets back is the same as after a run in which the user only closed the
window.

usage: run_gives_the_card_out.py CALCHOST
"""
import os
import shutil
import subprocess
import sys
import tempfile

from card_records import RECORDS, card_of, helper_bytes

TARGETS_INI = (b"[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=0\r\nVCard.Plugin.cell.Fieldnumber=1\r\n"
               b"VCard.Plugin.FaxNum.Fieldnumber=2\r\nVCard.Plugin.email.Fieldnumber=3\r\n")


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        # The module reads UserMode.INI beside calchost: a copy of its own.
        calchost = os.path.join(folder, "calchost")
        shutil.copy(sys.argv[1], calchost)
        with open(os.path.join(folder, "UserMode.INI"), "wb") as f:
            f.write(TARGETS_INI)
        record = RECORDS["umlauts"]
        helper = os.path.join(folder, "helper.txt")
        with open(helper, "wb") as f:
            f.write(helper_bytes(record))
        saved = os.path.join(folder, "saved.vcf")

        def run(*actions, out):
            args = [calchost, "run", "--helper", helper, "--out", out]
            for action in actions:
                args += ["--do", action]
            return subprocess.run(args, capture_output=True)

        given = run("key:CTRL+SHIFT+TAB", "click:fcaSave", "choose:" + saved, "key:CTRL+C",
                    "click:QrCode1", "key:ESC", "key:ESC", out=os.path.join(folder, "given.txt"))
        closed = run("key:ESC", out=os.path.join(folder, "closed.txt"))
        for name, result in (("given", given), ("closed", closed)):
            if result.returncode != 0:
                failures.append("%s: exit %d: %s" % (name, result.returncode, result.stderr))
        with open(os.path.join(folder, "given.txt"), "rb") as f:
            given_map = f.read()
        with open(os.path.join(folder, "closed.txt"), "rb") as f:
            closed_map = f.read()
        if given_map != closed_map:
            failures.append("the map after giving out differs from the map after closing")
        expected = card_of(sys.argv[1], record)
        if not os.path.exists(saved):
            failures.append("nothing saved")
        else:
            with open(saved, "rb") as f:
                if f.read() != expected:
                    failures.append("the saved card is not the exported one")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
