#!/usr/bin/env python3
"""Fails when a generated file has a rule in more than one target's build.make.

With the Makefile generator, a custom command whose output several targets use
as a source is run by each of them; a clean parallel build then runs it twice
at once and a reader can see a half-written file. Each generated file must have
one owning target; the others depend on that target.

Usage: scripts/jeden_wlasciciel.py BUILD_DIR
"""
import pathlib
import re
import sys

# "out: dep" heads a rule; a following line that starts with a tab is its recipe.
GLOWA_REGULY = re.compile(r"^([^\s#:][^:]*?):(?!=)")


def pliki_z_regula(build_make):
    """Files that this build.make knows how to make (its rules with a recipe)."""
    wiersze = build_make.read_text(encoding="utf-8", errors="replace").splitlines()
    wynik = set()
    for i, wiersz in enumerate(wiersze[:-1]):
        glowa = GLOWA_REGULY.match(wiersz)
        if not glowa or not wiersze[i + 1].startswith("\t"):
            continue
        cel = glowa.group(1).strip()
        # The target's own bookkeeping (objects, depend, clean) lives under CMakeFiles.
        if "/CMakeFiles/" in cel or cel.startswith("CMakeFiles/") or cel.startswith("."):
            continue
        wynik.add(cel)
    return wynik


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    budowa = pathlib.Path(sys.argv[1])
    wlasciciele = {}
    # The targets of the present configuration are those Makefile2 builds
    # (a reused build folder may hold folders of targets since moved).
    makefile2 = budowa / "CMakeFiles" / "Makefile2"
    if not makefile2.exists():
        sys.exit(f"{budowa}: no CMakeFiles/Makefile2 (configure with the Makefile generator first)")
    biezace = sorted(set(re.findall(r"-f (\S+/build\.make)", makefile2.read_text(encoding="utf-8"))))
    for sciezka in biezace:
        build_make = budowa / sciezka
        cel = build_make.parent.name.removesuffix(".dir")
        for plik in pliki_z_regula(build_make):
            wlasciciele.setdefault(plik, []).append(cel)
    podwojne = {p: c for p, c in wlasciciele.items() if len(c) > 1}
    for plik, cele in sorted(podwojne.items()):
        print(f"{plik}: made by {len(cele)} targets: {', '.join(cele)}", file=sys.stderr)
    if podwojne:
        sys.exit(1)
    print(f"{len(wlasciciele)} files with a build rule, each made by one target")


if __name__ == "__main__":
    main()
