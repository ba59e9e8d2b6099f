#!/usr/bin/python3
"""kosmotyp-oblicz against hostile output targets, as a fuzzer would aim them.

Every call gets one to three output options whose targets are drawn from a
pool of traps: the databases of three data folders (one of them the default
folder, reached without --dane), an SQLite database in WAL mode held open by
this script (so its -wal and -shm exist), the lock files (a data folder's own
and one of a shared lock folder), each also through symbolic links, chains,
dangling links and hard links; FIFOs without a reader, folders, /dev/null,
loops of links, names too long, drawings' folders with a trapped kolo.png.
Some calls are interrupted (SIGINT, SIGTERM, SIGKILL) while they run.

After every call: no protected file changed (bytes, kind), no FIFO replaced,
no hidden temporary left in any folder, nothing left in $TMPDIR, the call
ended on its own within the time limit, and a refused or failed call exits
with a documented status. Prints the figures; exits 1 on any finding.

    tests/wrogie/wrogie_cele.py build/cli/kosmotyp-oblicz [CALLS] [SEED]
"""
import hashlib
import os
import random
import signal
import sqlite3
import stat
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
CALLS = int(sys.argv[2]) if len(sys.argv) > 2 else 300
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 42
LIMIT_S = 60
DOCUMENTED = {0, 1, 2, 6, 7}

rnd = random.Random(SEED)
root = tempfile.mkdtemp(prefix="wrogie-")
tmpdir = os.path.join(root, "tmp")
os.makedirs(tmpdir)
work = os.path.join(root, "praca")  # the current folder: its "dane" is the default folder
os.makedirs(work)
env = {k: v for k, v in os.environ.items() if k not in ("KOSMOTYP_DANE", "[PersonalFolder]")}
env.update(TMPDIR=tmpdir, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=os.path.join(root, "run"),
           HOME=os.path.join(root, "dom"))
os.makedirs(env["HOME"])
os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)


def run(args, timeout=LIMIT_S):
    return subprocess.run([PROGRAM] + args, cwd=work, env=env, capture_output=True,
                          timeout=timeout, text=True)


def p(*parts):
    return os.path.join(root, *parts)


for folder in ("A", "B", "praca/dane"):
    r = run(["dane", "--katalog", p(folder)])
    assert r.returncode == 0, r.stderr
open(p("A", "kosmotyp.lock"), "w").write("4321\nkosmotyp\nkomputer\n")
os.makedirs(p("wspolny"))
open(p("wspolny", "kosmotyp-0123456789abcdef.lock"), "w").write("4322\nkosmotyp\nkomputer\n")
# Another program's database in WAL mode, held open while the calls run.
os.makedirs(p("obca"))
obca = sqlite3.connect(p("obca", "karty.db"))
obca.execute("PRAGMA journal_mode = WAL")
obca.execute("CREATE TABLE t (x)")
obca.execute("INSERT INTO t VALUES (1)")
obca.commit()
assert os.path.exists(p("obca", "karty.db-wal")) and os.path.exists(p("obca", "karty.db-shm"))

protected = [p("A", "kosmotyp.sqlite"), p("B", "kosmotyp.sqlite"),
             p("praca", "dane", "kosmotyp.sqlite"), p("A", "kosmotyp.lock"),
             p("wspolny", "kosmotyp-0123456789abcdef.lock"), p("obca", "karty.db"),
             p("obca", "karty.db-wal"), p("obca", "karty.db-shm")]

os.makedirs(p("cele"))
traps = list(protected) + [p("B", "kosmotyp.sqlite-wal"), p("B", "kosmotyp.sqlite-journal"),
                           p("A", "kosmotyp.sqlite-shm")]
for i, target in enumerate(list(protected)):
    os.symlink(target, p("cele", f"dowiazanie{i}.pdf"))
    os.symlink(p("cele", f"dowiazanie{i}.pdf"), p("cele", f"lancuch{i}.txt"))
    os.link(target, p("cele", f"twarde{i}.png"))
    traps += [p("cele", f"dowiazanie{i}.pdf"), p("cele", f"lancuch{i}.txt"),
              p("cele", f"twarde{i}.png")]
os.symlink(p("B", "kosmotyp.sqlite-wal"), p("cele", "wiszace.pdf"))
traps.append(p("cele", "wiszace.pdf"))
fifos = []
for i in range(3):
    os.mkfifo(p("cele", f"potok{i}"))
    fifos.append(p("cele", f"potok{i}"))
os.symlink(p("cele", "petla2"), p("cele", "petla1"))
os.symlink(p("cele", "petla1"), p("cele", "petla2"))
# Drawings' folders: one with a link among its file names, one with a FIFO.
os.makedirs(p("rys", "z_dowiazaniem"))
os.symlink(p("A", "kosmotyp.sqlite"), p("rys", "z_dowiazaniem", "kolo.png"))
os.makedirs(p("rys", "z_potokiem"))
os.mkfifo(p("rys", "z_potokiem", "kolo.svg"))
fifos.append(p("rys", "z_potokiem", "kolo.svg"))
os.makedirs(p("rys", "stare"))
open(p("rys", "stare", "kolo.png"), "w").write("stary rysunek")

files = traps + fifos + [
    p("cele", "petla1"), p("cele", "x" * 300 + ".pdf"), p("cele", "nie_ma", "plik.pdf"),
    p("cele"), "/dev/null", p("cele", "zwykly.pdf"), p("cele", "zwykly.txt"),
    p("A", "wynik.pdf"), p("rys", "stare", "kolo.png")]
folders = [p("rys", "z_dowiazaniem"), p("rys", "z_potokiem"), p("rys", "stare"),
           p("rys", "nowy"), p("A"), p("cele", "petla1"), p("cele", "twarde0.png")]


def fingerprint():
    out = {}
    for f in protected:
        with open(f, "rb") as h:
            out[f] = hashlib.sha256(h.read()).hexdigest()
    for f in fifos:
        out[f] = stat.S_ISFIFO(os.lstat(f).st_mode)
    return out


def hidden_files():
    found = []
    for d, _, names in os.walk(root):
        if d.startswith(tmpdir):
            continue
        found += [os.path.join(d, n) for n in names if n.startswith(".")]
    return found


birth = ["--data", "1980-05-17", "--czas", "14:25", "--przes", "120", "--dlug", "-1197",
         "--szer", "3004"]
commands = {
    "urodz": (birth, ["--pdf", "--interpretacja", "--interpretacja-pdf", "--rysunki"]),
    "porown": (["--osoba1", "1980-05-17;14:25;120;-1197;3004", "--osoba2",
                "1975-11-02;;60;-1197;3004"], ["--pdf", "--interpretacja", "--rysunki"]),
    "tranzyty": (birth + ["--od", "2027-01-01", "--do", "2027-01-31"], ["--opisy"]),
    "solariusz": (birth + ["--rok", "2027"], ["--pdf"]),
    "progresje": (birth + ["--na-dzien", "2027-01-01"], ["--pdf"]),
}

before = fingerprint()
findings = []
kinds = {}
interrupted = 0
longest = 0.0
for n in range(CALLS):
    name = rnd.choice(sorted(commands))
    base, outputs = commands[name]
    args = [name] + base
    for option in rnd.sample(outputs, rnd.randint(1, len(outputs))):
        args += [option, rnd.choice(folders if option == "--rysunki" else files)]
    if rnd.random() < 0.5:
        args += ["--dane", rnd.choice([p("A"), p("B")])]
    start = time.monotonic()
    sig = rnd.choice([None] * 8 + [signal.SIGINT, signal.SIGTERM, signal.SIGKILL])
    proc = subprocess.Popen([PROGRAM] + args, cwd=work, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    if sig is not None:
        time.sleep(rnd.uniform(0.0, 0.4))
        if proc.poll() is None:
            proc.send_signal(sig)
            interrupted += 1
    try:
        _, err = proc.communicate(timeout=LIMIT_S)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.communicate()
        findings.append(f"call {n} hung: {args}")
        continue
    took = time.monotonic() - start
    longest = max(longest, took)
    code = proc.returncode
    kinds[code] = kinds.get(code, 0) + 1
    if code >= 0 and code not in DOCUMENTED:
        findings.append(f"call {n} exit {code}: {args}\n{err}")
    if code == 0 and sig is None and any(a in traps for a in args):
        findings.append(f"call {n} wrote a protected file and succeeded: {args}")
    now = fingerprint()
    if now != before:
        changed = [k for k in now if now[k] != before[k]]
        findings.append(f"call {n} changed {changed}: {args}\n{err}")
        before = now
    left = hidden_files()
    if left:
        # A SIGKILL between the naming and the rename may leave one; anything else may not.
        (findings if sig != signal.SIGKILL else []).append(f"call {n} left {left}: {args}")
        for f in left:
            os.unlink(f)
    in_tmp = os.listdir(tmpdir)
    if in_tmp:
        findings.append(f"call {n} left in TMPDIR {in_tmp} (signal {sig})")
        for f in in_tmp:
            subprocess.run(["rm", "-rf", os.path.join(tmpdir, f)])
    # The old drawings stay unless the whole call succeeded.
    if code > 0 and open(p("rys", "stare", "kolo.png"), "rb").read() != b"stary rysunek":
        findings.append(f"call {n} failed and replaced the old drawings: {args}\n{err}")
    open(p("rys", "stare", "kolo.png"), "w").write("stary rysunek")
    if os.path.isdir(p("rys", "nowy")) and code > 0:
        findings.append(f"call {n} failed and kept the new drawings' folder: {args}")
    subprocess.run(["rm", "-rf", p("rys", "nowy")])

obca.close()
print(f"{CALLS} calls, {interrupted} interrupted by a signal, exit statuses "
      f"{dict(sorted(kinds.items()))}, longest call {longest:.2f} s")
print(f"findings: {len(findings)}")
for f in findings:
    print("  " + f)
subprocess.run(["rm", "-rf", root])
sys.exit(1 if findings else 0)
