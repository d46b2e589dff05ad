#!/usr/bin/env python3
"""Prints, per module, a Markdown table of its named signals: who raises each and who hears it.

Usage: scripts/signal-tables.py [--check FILE]

A named signal is a `struct S : ioc::Signal<...> {};` under src/<module>/. Its raisers are the classes
(named by their file) that dispatch it: through a member or local of its type, `get<S>()->dispatch`, or
an `ioc::Command<S>` sequence's step. Its hearers are the mediators that `listenTo<S>`, the commands
bound to it (`bind<S>().to<C>()`), and the classes that add a listener to a member of its type.

With --check FILE it compares the tables with the ones between the markers in FILE and fails when they
differ (the architecture notes keep them there).
"""

import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
BEGIN = "<!-- signal tables: scripts/signal-tables.py -->"
END = "<!-- end of signal tables -->"

DECL = re.compile(r"^\s*(?:struct|class)\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?ioc::Signal<", re.M)


def sources():
    for base in (SRC, os.path.join(ROOT, "app")):
        for dirpath, _, names in os.walk(base):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    yield os.path.join(dirpath, name)


def unit(path):
    """The class a file stands for: its stem (a header and its source are one unit)."""
    return os.path.splitext(os.path.basename(path))[0]


def module_of(path):
    rel = os.path.relpath(path, ROOT).split(os.sep)
    return rel[1] if rel[0] == "src" else rel[0]


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def main():
    files = {p: strip_comments(open(p, encoding="utf-8").read()) for p in sources()}
    signals = {}  # name -> module
    for path, text in files.items():
        if not path.startswith(SRC):
            continue
        for name in DECL.findall(text):
            signals.setdefault(name, module_of(path))

    raisers = collections.defaultdict(set)
    hearers = collections.defaultdict(set)
    names = "|".join(sorted(signals, key=len, reverse=True))
    qualified = r"(?:[\w:]*::)?"

    # Members and locals of each unit, by signal type: "std::shared_ptr<S> name", "S& name", "S* name".
    units = collections.defaultdict(str)
    for path, text in files.items():
        units[(module_of(path), unit(path))] += text + "\n"

    for (module, who), text in units.items():
        variables = collections.defaultdict(set)
        for m in re.finditer(rf"(?:std::shared_ptr<\s*{qualified}({names})\s*>|\b{qualified}({names})\s*[&*])\s*(\w+)", text):
            variables[m.group(1) or m.group(2)].add(m.group(3))
        for m in re.finditer(rf"(\w+)\s*=\s*(?:in|injector|injectionBinder\(\))\s*\.\s*(?:get|tryGet)<\s*{qualified}({names})\s*>", text):
            variables[m.group(2)].add(m.group(1))
        for m in re.finditer(rf"auto\s*&?\s*(\w+)\s*=\s*\*?\s*(?:\w+\s*\.\s*)?(?:get|tryGet)<\s*{qualified}({names})\s*>", text):
            variables[m.group(2)].add(m.group(1))
        # Copies under another name: "[done = signal_]", "auto copy = signal_;".
        for signal, vars_ in variables.items():
            for var in list(vars_):
                for m in re.finditer(rf"(\w+)\s*=\s*{re.escape(var)}\s*[\],;)]", text):
                    vars_.add(m.group(1))
        for signal, vars_ in variables.items():
            for var in vars_:
                v = re.escape(var)
                if re.search(rf"\b{v}\s*(?:->|\.)\s*dispatch\s*\(|\(\s*\*\s*{v}\s*\)\s*\.\s*dispatch", text):
                    raisers[signal].add(who)
                if re.search(rf"\b{v}\s*(?:->|\.)\s*(?:addListener|addOnce|scoped|scopedOnce)\s*\(|"
                             rf"\blisten(?:Once)?\s*\(\s*\*\s*{v}\b", text):
                    hearers[signal].add(who)
        for m in re.finditer(rf"get<\s*{qualified}({names})\s*>\s*\(\s*\)\s*->\s*dispatch", text):
            raisers[m.group(1)].add(who)
        for m in re.finditer(rf"get<\s*{qualified}({names})\s*>\s*\(\s*\)\s*->\s*(?:addListener|addOnce|scoped|scopedOnce)", text):
            hearers[m.group(1)].add(who)
        for m in re.finditer(rf"listenTo<\s*{qualified}({names})\s*>", text):
            hearers[m.group(1)].add(who)
        # Command bindings: bind<S>() followed by .to<C>() steps.
        for m in re.finditer(rf"bind<\s*{qualified}({names})\s*>\s*\(\s*\)((?:\s*\.\s*(?:to<[\w:]+>|inSequence|pooled|once)\s*\(\s*\))+)", text):
            for command in re.findall(r"to<([\w:]+)>", m.group(2)):
                hearers[m.group(1)].add(command.split("::")[-1])

    by_module = collections.defaultdict(list)
    for name, module in signals.items():
        by_module[module].append(name)
    lines = [BEGIN, ""]
    for module in sorted(by_module, key=str.lower):
        lines.append(f"#### {module}")
        lines.append("")
        lines.append("| signal | raised by | heard by |")
        lines.append("|---|---|---|")
        for name in sorted(by_module[module]):
            r = ", ".join(sorted(raisers[name] - {name})) or "-"
            h = ", ".join(sorted(hearers[name] - {name})) or "-"
            lines.append(f"| `{name}` | {r} | {h} |")
        lines.append("")
    lines.append(END)
    tables = "\n".join(lines) + "\n"

    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        text = open(sys.argv[2], encoding="utf-8").read()
        start, end = text.find(BEGIN), text.find(END)
        current = text[start:end + len(END)] + "\n" if start >= 0 and end >= 0 else ""
        if current != tables:
            print(f"signal tables: {sys.argv[2]} is out of date; run scripts/signal-tables.py and paste its output")
            return 1
        print("signal tables: up to date")
        return 0
    sys.stdout.write(tables)
    return 0


if __name__ == "__main__":
    sys.exit(main())
