#!/usr/bin/env python3
"""Builds one help book: a Qt Help project from the book's pages, then the
compiled book (NAME.qch) and its collection (NAME.qhc) with qhelpgenerator.

    zbuduj_ksiazke.py ZRODLA WYJSCIE NAZWA QHELPGENERATOR

ZRODLA/NAZWA/spis.txt gives the contents, one page a line, indented by two
spaces per level: "plik.html | Tytuł". Every page names its index entries in
<meta name="keywords" content="hasło; hasło; …">. Pictures lie in obrazy/.
"""
import html
import pathlib
import re
import shutil
import subprocess
import sys


def wczytaj_spis(plik):
    wpisy = []
    for nr, wiersz in enumerate(plik.read_text(encoding="utf-8").splitlines(), 1):
        if not wiersz.strip() or wiersz.lstrip().startswith("#"):
            continue
        wciecie = len(wiersz) - len(wiersz.lstrip(" "))
        if wciecie % 2 or "|" not in wiersz:
            sys.exit(f"{plik}:{nr}: oczekiwano „plik.html | Tytuł” z wcięciem po dwie spacje")
        strona, tytul = (c.strip() for c in wiersz.split("|", 1))
        wpisy.append((wciecie // 2, strona, tytul))
    return wpisy


def spis_xml(wpisy):
    wiersze, otwarte = [], []
    for poziom, strona, tytul in wpisy:
        while otwarte and otwarte[-1] >= poziom:
            otwarte.pop()
            wiersze.append("  " * (len(otwarte) + 3) + "</section>")
        wiersze.append("  " * (len(otwarte) + 3) +
                       f'<section title="{html.escape(tytul)}" ref="{strona}">')
        otwarte.append(poziom)
    while otwarte:
        otwarte.pop()
        wiersze.append("  " * (len(otwarte) + 3) + "</section>")
    return "\n".join(wiersze)


def sprawdz_arkusz(katalog, strony):
    # The help window applies a linked stylesheet only when it is declared text/css.
    for strona in strony:
        tekst = (katalog / strona).read_text(encoding="utf-8")
        for link in re.findall(r'<link\b[^>]*rel="stylesheet"[^>]*>', tekst):
            if 'type="text/css"' not in link:
                sys.exit(f"{katalog / strona}: arkusz stylu bez type=\"text/css\" (okno pomocy go pominie)")


def hasla(katalog, strony):
    wynik = []
    for strona in strony:
        tekst = (katalog / strona).read_text(encoding="utf-8")
        m = re.search(r'<meta\s+name="keywords"\s+content="([^"]*)"', tekst)
        if not m:
            continue
        for haslo in m.group(1).split(";"):
            haslo = html.unescape(haslo.strip())
            if haslo:
                wynik.append((haslo, strona))
    return wynik


def main():
    zrodla, wyjscie, nazwa, generator = sys.argv[1:5]
    zrodla, wyjscie = pathlib.Path(zrodla), pathlib.Path(wyjscie)
    ksiazka = zrodla / nazwa
    roboczy = wyjscie / "zrodla" / nazwa
    shutil.rmtree(roboczy, ignore_errors=True)
    shutil.copytree(ksiazka, roboczy)
    shutil.copy(zrodla / "styl.css", roboczy / "styl.css")

    wpisy = wczytaj_spis(ksiazka / "spis.txt")
    strony = [s for _, s, _ in wpisy]
    for s in strony:
        if not (ksiazka / s).is_file():
            sys.exit(f"{ksiazka}/spis.txt: brak strony {s}")
    sprawdz_arkusz(ksiazka, strony)
    pliki = sorted(p.relative_to(roboczy).as_posix() for p in roboczy.rglob("*")
                   if p.is_file() and p.suffix in (".html", ".png", ".css"))
    slowa = "\n".join(f'        <keyword name="{html.escape(h)}" ref="{s}"/>'
                      for h, s in hasla(roboczy, strony))
    (roboczy / f"{nazwa}.qhp").write_text(f"""<?xml version="1.0" encoding="UTF-8"?>
<QtHelpProject version="1.0">
  <namespace>pl.kosmotyp.{nazwa}</namespace>
  <virtualFolder>doc</virtualFolder>
  <filterSection>
    <toc>
{spis_xml(wpisy)}
    </toc>
    <keywords>
{slowa}
    </keywords>
    <files>
{chr(10).join(f"      <file>{p}</file>" for p in pliki)}
    </files>
  </filterSection>
</QtHelpProject>
""", encoding="utf-8")
    (roboczy / f"{nazwa}.qhcp").write_text(f"""<?xml version="1.0" encoding="UTF-8"?>
<QHelpCollectionProject version="1.0">
  <docFiles>
    <generate>
      <file>
        <input>{nazwa}.qhp</input>
        <output>{nazwa}.qch</output>
      </file>
    </generate>
    <register>
      <file>{nazwa}.qch</file>
    </register>
  </docFiles>
</QHelpCollectionProject>
""", encoding="utf-8")
    subprocess.run([generator, "-s", f"{nazwa}.qhcp", "-o", f"{nazwa}.qhc"], cwd=roboczy,
                   check=True)
    for rozszerzenie in (".qch", ".qhc"):
        cel = wyjscie / (nazwa + rozszerzenie)
        cel.unlink(missing_ok=True)
        shutil.move(roboczy / (nazwa + rozszerzenie), cel)


if __name__ == "__main__":
    main()
