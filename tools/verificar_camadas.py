#!/usr/bin/env python3
"""Checks that career/ includes run one way: each folder includes only itself and the
folders it may know (the order of career/CMakeLists.txt). Exits 1 naming each offence."""
import os, re, sys

PODE = {
    "core": set(),
    "world": {"core"},
    "club": {"core"},
    "competitions": {"core", "world", "club"},
    "market": {"core", "world", "club", "competitions"},
    "national": {"core", "world", "club", "competitions"},
    "tecnico": {"core", "world", "club", "competitions"},
    "dia": {"core", "world", "club", "competitions", "market", "national", "tecnico"},
    "virada": {"core", "world", "club", "competitions", "market", "national", "tecnico", "dia"},
    "telas": {"core", "world", "club", "competitions", "market", "national", "tecnico", "dia", "virada", "save"},
    "save": {"core", "world", "club", "competitions"},
}
raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
erros = []
for pasta in sorted(os.listdir(os.path.join(raiz, "career"))):
    if os.path.isdir(os.path.join(raiz, "career", pasta)) and pasta not in PODE:
        erros.append(f"career/{pasta}: pasta sem lugar na ordem das camadas")
for pasta, permitidas in PODE.items():
    dir_ = os.path.join(raiz, "career", pasta)
    if not os.path.isdir(dir_):
        continue
    for nome in sorted(os.listdir(dir_)):
        if not nome.endswith((".h", ".cpp")):
            continue
        texto = open(os.path.join(dir_, nome), encoding="utf-8").read()
        for inc in re.findall(r'#include "([^"]+)"', texto):
            partes = inc.split("/")
            if partes[0] == "career":
                outra = partes[1]
                if outra != pasta and outra not in permitidas:
                    erros.append(f"career/{pasta}/{nome} inclui {inc}")
            elif partes[0] not in ("engine",):
                erros.append(f"career/{pasta}/{nome} inclui {inc}")
for e in erros:
    print(e)
sys.exit(1 if erros else 0)
