#!/usr/bin/env python3
"""Counts the formulas one reading repeats: four- and five-word runs and
sentence starts (two words) met more than once in an interpretation file
written by `kosmotyp-oblicz urodz|porown --interpretacja PLIK`.

Usage: scripts/powtorzenia-czytania.py PLIK [--min N] [--lista] [--z-aspektami]
The file is cut into blocks at its headings (lines without a lower-case letter
but "osoby"). The natal aspect blocks are left out unless --z-aspektami. Runs
with a name of a point, sign, house or aspect do not count: every text names
its own key. --lista prints the runs met at least N times (default 3) with the
headings they stand under. The program's own pointer lines ("Ten sam układ
opisano wyżej…", "Opis jak przy zdarzeniu z…", "Aspekt drobny: czytaj go
jak…", a natal planet's "Ten sam stopień zajmuje…" / "Ten stopień ma też…",
a placement the portrait named, "O tym położeniu mówi już portret…" / "Zobacz
też portret wykresu.") are not texts: they are counted apart.

Also for the descriptions of a transit calendar
(`kosmotyp-oblicz tranzyty … --opisy PLIK`)."""
import re
import sys
from collections import Counter, defaultdict

NAZWY = re.compile(
    r"^(?:słońc|słonecz|księżyc|merkur|wenus|mars|jowisz|saturn|uran|neptun|pluton|węz|węź|"
    r"ascendent|mc$|medium|coeli|baran|byk|bliźni|rak|lw|lew|pann|wag|wadz|skorpion|strzel|"
    r"koziorożc|koziorożec|wodnik|ryb|dom|koniunkc|sekstyl|kwadra|trygon|opozycj|półsekstyl|"
    r"półkwadra|półtorakwadra|kwinkunks|paralel|równoległ|kontrrównoległ)")
ODSYLACZ = re.compile(r"^(?:Ten sam układ opisano wyżej|Opis jak przy zdarzeniu z|Aspekt drobny[:,] czyta|"
                      r"Ten sam stopień zajmuje|Ten stopień ma też|"
                      r"O tym położeniu mówi już portret|Zobacz też portret wykresu)")
ASPEKT_URODZ = re.compile(
    r"^(?:KONIUNKCJA|PÓŁSEKSTYL|PÓŁKWADRAT|SEKSTYL|KWADRATURA|TRYGON|PÓŁTORAKWADRAT|"
    r"KWINKUNKS|OPOZYCJA|RÓWNOLEGŁOŚĆ|KONTRRÓWNOLEGŁOŚĆ)\b")


def bloki(tekst):
    naglowek, cialo = None, []
    for linia in tekst.splitlines():
        s = linia.strip()
        if not s:
            continue
        if not re.search(r"[a-ząćęłńóśźż]", s.replace("osoby", "")):
            if naglowek is not None:
                yield naglowek, cialo
            naglowek, cialo = s, []
        elif naglowek is not None:
            cialo.append(s)
    if naglowek is not None:
        yield naglowek, cialo


def slowa(zdanie):
    return re.findall(r"\w+", zdanie.lower())


def main():
    argumenty = sys.argv[1:]
    if not argumenty or argumenty[0].startswith("--"):
        sys.exit(__doc__)
    prog = int(argumenty[argumenty.index("--min") + 1]) if "--min" in argumenty else 3
    tekst = open(argumenty[0], encoding="utf-8").read()
    liczby = {n: Counter() for n in (4, 5, 2)}
    gdzie = defaultdict(list)
    odsylaczy = 0
    for naglowek, cialo in bloki(tekst):
        if "--z-aspektami" not in argumenty and ASPEKT_URODZ.match(naglowek):
            continue
        for akapit in cialo:
            if ODSYLACZ.match(akapit):
                odsylaczy += 1
                continue
            for zdanie in re.split(r"[.!?;:…]+", akapit):
                w = slowa(zdanie)
                if len(w) >= 2 and not any(NAZWY.match(s) for s in w[:2]):
                    liczby[2][" ".join(w[:2]) + " …"] += 1
                    gdzie[" ".join(w[:2]) + " …"].append(naglowek)
                for n in (4, 5):
                    for i in range(len(w) - n + 1):
                        fraza = w[i:i + n]
                        if not any(NAZWY.match(s) for s in fraza):
                            liczby[n][" ".join(fraza)] += 1
                            gdzie[" ".join(fraza)].append(naglowek)
    print(f"odsyłacze programu (nie liczone): {odsylaczy}")
    for n, opis in ((4, "czterech słów"), (5, "pięciu słów"), (2, "początki zdań")):
        c = liczby[n]
        print(f"{opis}: dwa razy lub więcej {sum(v >= 2 for v in c.values())}, "
              f"{prog} razy lub więcej {sum(v >= prog for v in c.values())}")
        if "--lista" in argumenty:
            for fraza, v in c.most_common():
                if v < prog:
                    break
                print(f"  {v}× „{fraza}” [{'; '.join(gdzie[fraza][:4])}]")


main()
