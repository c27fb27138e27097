#!/usr/bin/env python3
"""Checks that includes run one way: each career/ folder includes only itself and the
folders it may know (the order of career/CMakeLists.txt); the core, at the bottom, only
itself and the standard library; the engine only itself and the few header-only files of
the core that it shares; app/ sits on top and may include anything. Exits 1 naming each
offence."""
import os, re, sys

PODE = {
    "core": set(),
    "world": {"core"},
    "club": {"core", "world"},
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

# The core stands alone: no engine, and of the libraries outside the standard one only
# the JSON codec's, which career_core links.
BIBLIOTECAS_DO_NUCLEO = ("nlohmann/",)
# The engine knows no career type: of the core it includes only these, each header-only
# (the engine links nothing of the career: the link check in tests/ligacao holds that)
# and each including only others of the list.
NUCLEO_DO_MOTOR = {"numeros.h", "gerador.h", "atributos.h", "formacoes.h"}


def inclusoes(caminho):
    texto = open(caminho, encoding="utf-8").read()
    return re.findall(r'#include "([^"]+)"', texto), re.findall(r"#include <([^>]+)>", texto)


def fontes(pasta):
    dir_ = os.path.join(raiz, pasta)
    if not os.path.isdir(dir_):
        return []
    return [f"{pasta}/{n}" for n in sorted(os.listdir(dir_)) if n.endswith((".h", ".cpp"))]


for arquivo in fontes("career/core"):
    aspas, angulares = inclusoes(os.path.join(raiz, arquivo))
    for inc in aspas:
        if inc.startswith("engine/"):  # the table above refuses the other folders
            erros.append(f"{arquivo} inclui {inc}: o núcleo não conhece o motor")
    for inc in angulares:
        if "/" in inc and not inc.startswith(BIBLIOTECAS_DO_NUCLEO):
            erros.append(f"{arquivo} inclui <{inc}>: o núcleo só inclui o núcleo e a biblioteca padrão")

for arquivo in fontes("engine") + [f"career/core/{n}" for n in sorted(NUCLEO_DO_MOTOR)]:
    if not os.path.isfile(os.path.join(raiz, arquivo)):
        erros.append(f"{arquivo}: falta o arquivo do núcleo que o motor pode incluir")
        continue
    aspas, _ = inclusoes(os.path.join(raiz, arquivo))
    for inc in aspas:
        partes = inc.split("/")
        if partes[0] == "engine" and arquivo.startswith("engine/"):
            continue
        if len(partes) == 3 and partes[:2] == ["career", "core"] and partes[2] in NUCLEO_DO_MOTOR:
            continue
        erros.append(f"{arquivo} inclui {inc}: o motor só inclui o motor e " +
                     ", ".join(f"career/core/{n}" for n in sorted(NUCLEO_DO_MOTOR)))

# app/ knows everything; nothing below includes it (every rule above refuses app/).
for e in erros:
    print(e)
sys.exit(1 if erros else 0)
