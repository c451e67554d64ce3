#!/usr/bin/env python3
"""Mutation fuzzing of ZRCC over the tree's own Zarn programs.

usage: mutate.py ZRCC [--seconds N] [--mutants N] [--workers N] [--seed N]
                      [--out DIRECTORY] [--keep-going]

The corpus is every program of the tree that builds as it stands: the Zarn
modules under tests/ and examples/ that hold main@Zarn_C (with the other
modules of their directory), and the examples of docs/language.md. A mutant
changes one to three tokens or lines of one module of a program. The oracle:

  - ZRCC never crashes, hangs or ends with a status other than 0 or 1;
  - when ZRCC reports nothing of its own, the C compiler and the linker
    accept what it wrote: gcc and clang under the strict error flags;
  - a program that built runs the same (standard output, standard error,
    exit status) with and without -O, under gcc and under clang.

Each finding is saved under DIRECTORY/findings/CLASS/NAME/ with the mutant's
modules, the command that reproduces it and what the oracle saw; one line
per finding is printed as it is found, and a summary at the end. The run
stops after N seconds or N mutants, whichever comes first (with --mutants
alone, when all of them are judged; with neither, after 60 seconds); the
exit status is 1 when there was a finding.
"""
import argparse
import hashlib
import multiprocessing
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
STRICT = ["-Werror=implicit-int", "-Werror=implicit-function-declaration",
          "-Werror=incompatible-pointer-types", "-Werror=int-conversion"]
BUILD_SECONDS = 60
RUN_SECONDS = 5

# ---- the corpus -------------------------------------------------------------

MAIN = re.compile(r"^routine +main@Zarn_C\b", re.M)


def tree_programs():
    """(modules {name: text}, base) of every program module under tests/ and examples/."""
    programs = []
    for top in ("tests", "examples"):
        for directory, subdirectories, files in os.walk(os.path.join(SOURCE, top)):
            subdirectories[:] = sorted(d for d in subdirectories if d != "expected")
            modules = {}
            for name in sorted(files):
                if name.endswith(".zrc"):
                    with open(os.path.join(directory, name), errors="replace") as source:
                        modules[name[:-4]] = source.read()
            others = {name: open(os.path.join(directory, name), "rb").read()
                      for name in files if name.endswith(".h") or name.endswith(".c")}
            for base, text in modules.items():
                if MAIN.search(text):
                    programs.append((dict(modules), base, others))
    return programs


FENCE = re.compile(r"^```zarn (\S+)\n(.*?)^```", re.M | re.S)


def guide_programs():
    """The examples of the guide, as its check builds them."""
    path = os.path.join(SOURCE, "docs", "language.md")
    if not os.path.exists(path):
        return []
    with open(path) as guide:
        text = guide.read()
    groups = {}
    bodies = 0
    for info, block in FENCE.findall(text):
        if info == "body":
            bodies += 1
            lines = "".join("    " + line + "\n" if line else "\n" for line in block.splitlines())
            module = ("library Zarn_C\n\nroutine main@Zarn_C\n    takes arguments Array[String]\n"
                      "    returns Integer\n\n" + lines + "    return 0i\n")
            groups["body%d" % bodies] = {"body%d" % bodies: module}
        elif info.endswith(".zrc"):
            group, _, name = info[:-4].rpartition("/")
            groups.setdefault(group or name, {})[name] = block
    programs = []
    for modules in groups.values():
        for base, module in modules.items():
            if MAIN.search(module):
                programs.append((modules, base, {}))
    return programs


# ---- building and running ---------------------------------------------------

def c_compiler(compiler, log):
    """The -C value: the C compiler through a wrapper that logs its failures."""
    return "%s %s %s %s" % (os.path.join(HERE, "cc"), log, compiler, " ".join(STRICT))


def write_program(directory, modules, others):
    os.makedirs(directory, exist_ok=True)
    for name, text in modules.items():
        with open(os.path.join(directory, name + ".zrc"), "w") as module:
            module.write(text)
    for name, data in others.items():
        with open(os.path.join(directory, name), "wb") as other:
            other.write(data)


def build(zrcc, directory, base, compiler, optimise):
    """ZRCC's result: (status or 'timeout', its standard error, the C tool failures)."""
    log = os.path.join(directory, ".cc_failures")
    if os.path.exists(log):
        os.remove(log)
    command = [zrcc, "-C", c_compiler(compiler, log)] + (["-O"] if optimise else []) + [base]
    try:
        result = subprocess.run(command, cwd=directory, stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=BUILD_SECONDS, env=dict(os.environ, TMPDIR=directory))
        status = result.returncode
        stderr = result.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        status, stderr = "timeout", ""
    failures = open(log, errors="replace").read() if os.path.exists(log) else ""
    return status, stderr, failures


def run(directory, base, executable=None, masked=()):
    """The outcome of ./BASE in `directory`; `executable` runs in its place,
    under its name. The builds run in directories of their own, which a
    program may print: the output reads `directory`, and the directories
    `masked`, as @DIR@."""
    try:
        result = subprocess.run(["./" + base], executable=executable, cwd=directory, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=RUN_SECONDS)
    except subprocess.TimeoutExpired:
        return ("timeout",)
    outcome = [result.stdout, result.stderr]
    for path in sorted(set(masked) | {directory}, key=len, reverse=True):
        outcome = [text.replace(path.encode(), b"@DIR@") for text in outcome]
    return outcome[0], outcome[1], result.returncode


# ---- mutations ----------------------------------------------------------------

TOKEN = re.compile(r"""
    (?P<comment>\#[^\n]*)
  | (?P<string>"(?:[^"\\\n]|\\[^\\\n]*\\)*")
  | (?P<character>'(?:[^'\\\n]|\\[^\\\n]*\\)*')
  | (?P<number>\d[\w.]*|\.\d\w*)
  | (?P<name>[A-Za-z_]\w*)
  | (?P<operator>:@=|:=|!==|==|!=|<=|>=|<<|>>|&&|\|\||@\(|[-+*/%^&|~!@.?<>=(),\[\]:;{}$])
  | (?P<space>\s+)
  | (?P<other>.)
""", re.X)

INTERESTING_NUMBERS = [
    "0", "1", "0bb", "0ff", "0b101", "0x", "0xi", "0xu", "0x7", "0xffi", "0x80000000i", "07", "08", "010",
    "255b", "256b", "-1", "32767s", "32768s", "65536s", "2147483647i", "2147483648i", "4294967295",
    "4294967296", "4294967297", "99999999999", "9223372036854775807li", "9223372036854775808li",
    "18446744073709551615lu", "18446744073709551616lu", "1t", "0f", "2t", "1e5", "1.5", "0.0", "1.5f",
    "1e999", "0xfffffffffffffffff", "00", "1lu", "1li", "40", "31", "32", "63", "64", "300", "127c",
]
SUFFIXES = ["", "b", "i", "s", "u", "t", "f", "li", "lu", "c", "x"]
C_NAMES = [
    "int", "char", "default", "while", "main", "errno", "NULL", "printf", "exit", "abort", "size_t",
    "FILE", "stdio", "string", "setjmp", "stdlib", "errno", "point", "signal", "assert", "bool",
    "true", "false", "EOF", "stdin", "stdout", "free", "malloc", "strlen", "memcpy", "jmp_buf",
    "x__y", "a__b__c", "_Bool", "__x", "_X", "volatile", "register", "long", "unsigned", "case",
    "Zarn_C", "Integer", "String", "Unsigned", "Logical", "Character", "null", "new", "Point",
]
BINARY = ["+", "-", "*", "/", "%", "^", "&", "|", "<<", ">>", "<", "<=", ">", ">=", "=", "!=", "==",
          "!==", "&&", "||"]
UNARY = ["-", "+", "~", "!", "- -", "--", "+ +", "-(", "~-"]
STRINGS = ['""', '"%"', '"%s%"', '"\\\\"', '"\\n\\"', '"\\"\\"', '"%d%%v%"', '"' + "x" * 260 + '"',
           '"\\377\\"', '"??="', '"*/"', '"\\t\\%\\"']
CHARACTERS = ["'a'", "'\\0\\'", "'\\377\\'", "''", "'ab'", "'\\''", "'\\\\'"]


def tokens(text):
    return [(m.lastgroup, m.group()) for m in TOKEN.finditer(text)]


def pick(rng, items, kind):
    places = [i for i, (k, _) in enumerate(items) if k == kind]
    return rng.choice(places) if places else None


def mutate_tokens(rng, text, corpus_names):
    items = tokens(text)
    names = sorted({v for k, v in items if k == "name"})
    choice = rng.randrange(9)
    if choice == 0:
        i = pick(rng, items, "number")
        if i is None:
            return None
        if rng.random() < 0.5:
            new = rng.choice(INTERESTING_NUMBERS)
        else:
            new = str(rng.choice([0, 1, 7, 8, 255, 256, 65535, 65536, 2**31 - 1, 2**31, 2**32 - 1, 2**32,
                                  2**63 - 1, 2**63, 2**64 - 1, 2**64, 10**20]) + rng.choice([-1, 0, 0, 1]))
            new = new.lstrip("-") + rng.choice(SUFFIXES)
        description = "number %s -> %s" % (items[i][1], new)
    elif choice == 1:
        i = pick(rng, items, "operator")
        if i is None or items[i][1] not in BINARY:
            return None
        new = rng.choice(BINARY)
        description = "operator %s -> %s" % (items[i][1], new)
    elif choice == 2:
        places = [j for j, (k, _) in enumerate(items) if k in ("name", "number")]
        if not places:
            return None
        i = rng.choice(places)
        new = rng.choice(UNARY) + items[i][1] + (")" if rng.random() < 0.2 else "")
        if new.count("(") > new.count(")"):
            new += ")"
        description = "unary %s -> %s" % (items[i][1], new)
    elif choice == 3:
        i = pick(rng, items, "name")
        if i is None:
            return None
        pool = rng.choice([names, C_NAMES, corpus_names])
        new = rng.choice(pool)
        description = "name %s -> %s" % (items[i][1], new)
    elif choice == 4:
        # One name renamed everywhere in the module: clashes without breaking references.
        i = pick(rng, items, "name")
        if i is None:
            return None
        old = items[i][1]
        new = rng.choice(C_NAMES + [old + "__" + rng.choice(names), rng.choice(names) + "__" + old,
                                    old.lower(), old.upper()])
        out = "".join(new if k == "name" and v == old else v for k, v in items)
        return out, "rename %s -> %s" % (old, new)
    elif choice == 5:
        i = pick(rng, items, "string")
        if i is None:
            return None
        new = rng.choice(STRINGS)
        description = "string %s -> %s" % (items[i][1][:20], new[:20])
    elif choice == 6:
        i = pick(rng, items, "character")
        if i is None:
            return None
        new = rng.choice(CHARACTERS)
        description = "character %s -> %s" % (items[i][1], new)
    elif choice == 7:
        places = [j for j, (k, _) in enumerate(items) if k not in ("space", "comment")]
        i = rng.choice(places)
        new = ""
        description = "delete %s" % items[i][1][:20]
    else:
        places = [j for j, (k, _) in enumerate(items) if k not in ("space", "comment")]
        i = rng.choice(places)
        j = rng.choice(places)
        new = items[j][1]
        description = "token %s -> %s" % (items[i][1][:20], new[:20])
    items[i] = (items[i][0], new)
    return "".join(v for _, v in items), description


def mutate_lines(rng, text, corpus_lines):
    lines = text.split("\n")
    if len(lines) < 2:
        return None
    i = rng.randrange(len(lines))
    choice = rng.randrange(4)
    if choice == 0:
        lines.insert(i, lines[i])
        description = "duplicate line %d" % (i + 1)
    elif choice == 1:
        description = "delete line %d" % (i + 1)
        del lines[i]
    elif choice == 2:
        j = min(i + 1, len(lines) - 1)
        lines[i], lines[j] = lines[j], lines[i]
        description = "swap lines %d and %d" % (i + 1, j + 1)
    else:
        line = rng.choice(corpus_lines)
        indent = len(lines[i]) - len(lines[i].lstrip(" "))
        lines.insert(i, " " * indent + line.lstrip(" "))
        description = "insert line %d: %s" % (i + 1, line.strip()[:40])
    return "\n".join(lines), description


MODULE_NAMES = ["stdio", "string", "setjmp", "stdlib", "errno", "math", "signal", "time", "main", "int",
                "assert", "ctype", "limits", "Zarn_C_C", "a b", "x-y", "9lives"]


def rename_module(rng, modules, base):
    """A module of the program renamed (file and references) to a name C or the shell knows."""
    old = rng.choice(sorted(modules))
    new = rng.choice(MODULE_NAMES)
    if new in modules:
        return None
    pattern = re.compile(r"\b%s\b" % re.escape(old))
    renamed = {(new if name == old else name): pattern.sub(new, text) for name, text in modules.items()}
    return renamed, (new if base == old else base), "module %s -> %s" % (old, new)


def mutant(rng, program, corpus_names, corpus_lines):
    modules, base, others = program
    modules = dict(modules)
    steps = []
    count = rng.choice([1, 1, 1, 1, 2, 2, 3])
    for _ in range(count * 3):
        if len(steps) >= count:
            break
        roll = rng.random()
        if roll < 0.03:
            renamed = rename_module(rng, modules, base)
            if renamed:
                modules, base, description = renamed
                steps.append(description)
            continue
        name = base if rng.random() < 0.7 else rng.choice(sorted(modules))
        changed = (mutate_lines(rng, modules[name], corpus_lines) if roll < 0.25
                   else mutate_tokens(rng, modules[name], corpus_names))
        if changed:
            modules[name], description = changed
            steps.append("%s: %s" % (name, description))
    return (modules, base, others), steps


# ---- the oracle ---------------------------------------------------------------

# ZRCC's own words after a tool's failure that it explains.
EXPLAINED = ["has no routine main@Zarn_C to start from"]


def missing_header(failures):
    """A header that no directory holds, or whose name no file system takes."""
    return "fatal error" in failures and ("No such file or directory" in failures or
                                          "File name too long" in failures)


# What the program's Zarn says C defines: types declared `external` (with
# the Initialize routine the entry calls for each), the words of base_type
# and record_import texts, the C functions of `external` routine clauses and
# the C objects of named externals; and the functions that its own C
# headers declare, which the glue of its interfaces calls. When these are
# all that C or the linker misses, the program's C side lacks them (a
# `require` of the C file that defines them was mutated away, say): ZRCC
# wrote what it was told.
DEFINE = re.compile(r"^define +(\w+)[^\n]*\n((?:[ \t]+[^\n]*\n|[ \t]*\n)*)", re.M)
C_TYPE_TEXT = re.compile(r'^[ \t]+(?:base_type|record_import) +"([^"\n]*)"', re.M)
EXTERNAL_ROUTINE = re.compile(r"^[ \t]+external +(\w+)[ \t]*(?:#.*)?$", re.M)
EXTERNAL_NAMED = re.compile(r'^external +\S+ *= *"(\w+)"', re.M)
UNDEFINED = re.compile(r"undefined reference to `([^']*)'")
UNKNOWN_TYPE = re.compile(r"error: (?:unknown type name|expected declaration specifiers or ‘...’ before) [‘'](\w+)[’']")


def c_side_names(directories, headers):
    """(types, objects): the names that the modules in `directories` leave to
    C, and the functions that the C `headers` declare."""
    types, objects = set(), set()
    for path in headers:
        with open(path, errors="replace") as header:
            objects.update(re.findall(r"\b(\w+)\s*\(", header.read()))
    for directory in directories:
        for name in os.listdir(directory):
            if not name.endswith(".zrc"):
                continue
            with open(os.path.join(directory, name), errors="replace") as module:
                text = module.read()
            for define, block in DEFINE.findall(text):
                if re.search(r"^[ \t]+external[ \t]*(?:#.*)?$", block, re.M):
                    types.add(define)
                    objects.add(define + "__Initialize")
            for words in C_TYPE_TEXT.findall(text):
                types.update(re.findall(r"\w+", words))
            objects.update(EXTERNAL_ROUTINE.findall(text))
            objects.update(EXTERNAL_NAMED.findall(text))
    return types, objects


def c_side_missing(failures, directories, headers):
    """True when every error in `failures` is a name of the program's C side that C lacks."""
    types, objects = c_side_names(directories, headers)
    errors = [line for line in failures.splitlines()
              if ("error:" in line or "undefined reference" in line or re.match(r"\S*/ld: ", line)) and
              "ld returned" not in line and "warning:" not in line and
              not line.startswith("$ ") and not line.rstrip().endswith(":")]
    if not errors:
        return False
    for line in errors:
        missing = UNDEFINED.search(line)
        if missing:
            if missing.group(1) not in objects:
                return False
            continue
        unknown = UNKNOWN_TYPE.search(line)
        if unknown is None or unknown.group(1) not in types:
            return False
    return True


def reads_own_executable(work, base, compiler, optimised_outcome):
    """Whether the plain build's run, with the optimised executable's bytes at
    ./BASE (a copy that cannot be run), gives the optimised build's outcome:
    the program reads its own executable as data (arguments[0] as a file to
    parse), whose bytes differ between the builds. A program that runs
    itself again fails to here, so a difference in what the second run does
    is still found."""
    plain = os.path.join(work, compiler, base)
    hidden = os.path.join(work, compiler, ".plain." + base)
    os.rename(plain, hidden)
    shutil.copyfile(os.path.join(work, compiler + "-O", base), plain)
    os.chmod(plain, 0o644)
    # The optimised executable names its own build directory, which its
    # run read as @DIR@.
    return run(os.path.join(work, compiler), base, hidden, [os.path.join(work, compiler + "-O")]) == optimised_outcome


# Why the mutants that reached the C compiler but are no finding are not,
# counted by the worker that judged them: shown in the summary.
EXCUSED = {}


def excused(reason):
    EXCUSED[reason] = EXCUSED.get(reason, 0) + 1


def judge(zrcc, work, program):
    """None, or (class, details) for a finding."""
    modules, base, others = program
    results = {}
    # A program that ran out of time once tells nothing by running again:
    # the other builds are only checked to compile.
    looping = False
    for compiler in ("gcc", "clang"):
        for optimise in (False, True):
            directory = os.path.join(work, "%s%s" % (compiler, "-O" if optimise else ""))
            shutil.rmtree(directory, ignore_errors=True)
            write_program(directory, modules, others)
            status, stderr, failures = build(zrcc, directory, base, compiler, optimise)
            if status == "timeout":
                return "hang", "ZRCC took over %d s" % BUILD_SECONDS
            if status not in (0, 1):
                return "crash", "status %s\n%s" % (status, stderr[-3000:])
            if failures:
                if missing_header(failures):
                    return excused("a header no directory holds")
                if any(line in stderr for line in EXPLAINED):
                    return excused("a tool failure ZRCC explains")
                headers = [os.path.join(directory, name) for name in others if name.endswith(".h")]
                if c_side_missing(failures, [directory, os.path.dirname(os.path.abspath(zrcc))], headers):
                    return excused("a name the program leaves to C, which C lacks")
                command = failures.split("\n", 1)[0]
                kind = "link" if " -c " not in command and " -E " not in command else compiler
                return "%s_rejected" % kind, failures[-6000:]
            if status != 0 or not os.path.exists(os.path.join(directory, base)):
                return None
            results[(compiler, optimise)] = ("timeout",) if looping else run(directory, base)
            looping = looping or results[(compiler, optimise)] == ("timeout",)
        plain, optimised = results[(compiler, False)], results[(compiler, True)]
        # A run that took too long tells nothing (the plain build is slower);
        # a program killed by a signal is killed either way.
        if "timeout" in (plain[0], optimised[0]) or (plain[2] < 0 and optimised[2] < 0):
            excused("a run out of time" if "timeout" in (plain[0], optimised[0]) else "killed by a signal either way")
            continue
        if plain != optimised and reads_own_executable(work, base, compiler, optimised):
            excused("a program that reads its own executable")
            continue
        if plain != optimised:
            return "O_difference", "%s:\n without -O: %r\n with -O:    %r" % (
                compiler, results[(compiler, False)], results[(compiler, True)])
    return None


def signature(kind, details):
    """What makes two findings the same: the class and the first message, without numbers and names."""
    lines = [l for l in details.splitlines() if not l.startswith("$ ")]
    line = next((l for l in lines if "error" in l or "undefined" in l), lines[0] if lines else "")
    line = re.sub(r"^.*?(error|undefined)", r"\1", line)
    line = re.sub(r"‘[^’]*’|'[^']*'|\"[^\"]*\"|\d+", "_", line)
    return kind + ": " + line.strip()[:160]


def save(out, kind, program, steps, details, source):
    modules, base, others = program
    digest = hashlib.sha1(repr(sorted(modules.items())).encode()).hexdigest()[:12]
    directory = os.path.join(out, "findings", kind, digest)
    if os.path.exists(directory):
        return directory
    write_program(directory, modules, others)
    with open(os.path.join(directory, "finding.txt"), "w") as note:
        note.write("class: %s\nfrom: %s\nmutations:\n%s\nreproduce (in this directory):\n"
                   "  ZRCC -C 'gcc %s' %s\n\n%s\n" % (kind, source, "".join("  " + s + "\n" for s in steps),
                                                      " ".join(STRICT), base, details))
    return directory


def worker(arguments):
    index, zrcc, out, seed, deadline, quota, corpus = arguments
    rng = random.Random(seed * 1000 + index)
    programs = [p for p, _ in corpus]
    corpus_names = sorted({v for p in programs for t in p[0].values() for k, v in tokens(t) if k == "name"})
    corpus_lines = [l for p in programs for t in p[0].values() for l in t.split("\n") if l.strip()]
    os.environ["CCACHE_DIR"] = os.path.join(out, "ccache")
    os.environ["CCACHE_NOHASHDIR"] = "1"
    os.environ["ZRCC_NO_CACHE"] = "1"
    counts = {"mutants": 0, "accepted": 0}
    EXCUSED.clear()
    findings = []
    work = tempfile.mkdtemp(prefix="mutant.", dir=out)
    while time.time() < deadline and counts["mutants"] < quota:
        program_index = rng.randrange(len(corpus))
        program, steps = mutant(rng, corpus[program_index][0], corpus_names, corpus_lines)
        if not steps:
            continue
        counts["mutants"] += 1
        if counts["mutants"] % 1000 == 0:
            print("worker %d: %d mutants, %d built and ran" % (index, counts["mutants"], counts["accepted"]), flush=True)
        verdict = judge(zrcc, work, program)
        if verdict is None:
            if os.path.exists(os.path.join(work, "gcc-O", program[1])):
                counts["accepted"] += 1
            continue
        kind, details = verdict
        where = save(out, kind, program, steps, details, corpus[program_index][1])
        findings.append((signature(kind, details), where))
        print("finding: %s  (%s)" % (signature(kind, details), where), flush=True)
    shutil.rmtree(work, ignore_errors=True)
    counts.update(("excused: " + reason, n) for reason, n in EXCUSED.items())
    return counts, findings


def corpus_screen(arguments):
    """The program, when it builds and runs the same with and without -O as it stands."""
    zrcc, out, program, source = arguments
    os.environ["CCACHE_DIR"] = os.path.join(out, "ccache")
    os.environ["CCACHE_NOHASHDIR"] = "1"
    os.environ["ZRCC_NO_CACHE"] = "1"
    work = tempfile.mkdtemp(prefix="screen.", dir=out)
    try:
        return (program, source) if judge(zrcc, work, program) is None and os.path.exists(
            os.path.join(work, "gcc-O", program[1])) else None
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("zrcc")
    parser.add_argument("--seconds", type=int)
    parser.add_argument("--mutants", type=int)
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--out", default="mutate-out")
    options = parser.parse_args()
    if options.seconds is None:
        options.seconds = 60 if options.mutants is None else 10**9
    if options.mutants is None:
        options.mutants = 10**9
    zrcc = os.path.abspath(options.zrcc)
    out = os.path.abspath(options.out)
    os.makedirs(out, exist_ok=True)
    with multiprocessing.Pool(options.workers) as pool:
        candidates = [(zrcc, out, p, "%s (%s)" % (p[1], "tree")) for p in tree_programs()]
        candidates += [(zrcc, out, p, "%s (guide)" % p[1]) for p in guide_programs()]
        corpus = [c for c in pool.map(corpus_screen, candidates) if c]
        print("mutate: seed %d, %d of %d programs build and run alike" % (options.seed, len(corpus),
                                                                      len(candidates)), flush=True)
        if not corpus:
            print("mutate: no program of the tree builds", file=sys.stderr)
            return 1
        deadline = time.time() + options.seconds
        quotas = [options.mutants // options.workers + (i < options.mutants % options.workers)
                  for i in range(options.workers)]
        results = pool.map(worker, [(i, zrcc, out, options.seed, deadline, quotas[i], corpus)
                                    for i in range(options.workers)])
    mutants = sum(c["mutants"] for c, _ in results)
    accepted = sum(c["accepted"] for c, _ in results)
    reasons = sorted({key for c, _ in results for key in c if key.startswith("excused: ")})
    for reason in reasons:
        print("  %5d  %s" % (sum(c.get(reason, 0) for c, _ in results), reason))
    classes = {}
    for _, findings in results:
        for sig, _ in findings:
            classes.setdefault(sig, 0)
            classes[sig] += 1
    for sig, n in sorted(classes.items(), key=lambda item: -item[1]):
        print("  %5d  %s" % (n, sig))
    total = sum(classes.values())
    print("mutate: %d mutants, %d built and ran, %d findings in %d classes" % (mutants, accepted, total,
                                                                             len(classes)))
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
