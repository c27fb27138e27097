#!/usr/bin/env python3
"""The page's scripts share one global scope: a top-level name declared in two files is
silently the later file's everywhere. Fails on any such name.

usage: verificar_paginas.py <source folder>
"""
import re
import sys
from pathlib import Path

DECLARACAO = re.compile(r"^(?:async\s+)?(?:function\*?|const|let|var|class)\s+([A-Za-z_$][\w$]*)", re.M)


def main() -> int:
    ui = Path(sys.argv[1]) / "ui"
    onde: dict[str, list[str]] = {}
    for arquivo in sorted(ui.glob("*.js")):
        for nome in DECLARACAO.findall(arquivo.read_text(encoding="utf-8")):
            onde.setdefault(nome, []).append(arquivo.name)
    repetidos = {n: a for n, a in onde.items() if len(a) > 1}
    for nome, arquivos in sorted(repetidos.items()):
        print(f"`{nome}` is declared at the top level of {', '.join(arquivos)}")
    return 1 if repetidos else 0


if __name__ == "__main__":
    sys.exit(main())
