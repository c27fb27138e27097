#!/usr/bin/env python3
"""The map's checker against maps that are wrong: each case changes one thing of the real
docs/mapa.md, and the checker, run on the real tree, must fail naming it; the map as it
stands must pass.

usage: verificar_mapa_test.py <source folder>
"""
import os
import subprocess
import sys
import tempfile

raiz = os.path.abspath(sys.argv[1])
verificador = os.path.join(raiz, "tools", "verificar_mapa.py")
mapa = open(os.path.join(raiz, "docs", "mapa.md"), encoding="utf-8").read()

# (what the case is, the map's text, what it becomes wherever it stands, a line the checker
# must print)
CASOS = [
    ("um arquivo com pasta que não existe", "`career/dia/simulacao.cpp`", "`career/dia/simulacoes.cpp`",
     "o mapa nomeia career/dia/simulacoes.cpp, que não existe"),
    ("um arquivo sem pasta que não existe", "`janela.cpp`", "`janelas.cpp`",
     "o mapa nomeia janelas.cpp, que não está em app/"),
    ("um arquivo de outra pasta que a do bloco", "`janela.cpp`", "`save.cpp`",
     "o mapa nomeia save.cpp, que não está em app/"),
    ("um arquivo da pasta do título que não existe", "`instalar.sh`", "`instalar.py`",
     "o mapa nomeia instalar.py, que não está em tools/"),
    ("um arquivo sem pasta num trecho que não nomeia nenhuma",
     "an `app/comandos_*.cpp`, declared in\n    `app/comandos_grupos.h`",
     "a `comandos_*.cpp`, declared in `comandos_grupos.h`",
     "o mapa nomeia comandos_*.cpp sem dizer a pasta, e o trecho não nomeia nenhuma"),
    ("um molde que não casa com arquivo nenhum", "`tools/<name>.cpp`", "`ui/<name>.cpp`",
     "o mapa nomeia ui/<name>.cpp, que não existe"),
    ("uma pasta deixada de fora", "`tests/ligacao/`", "the link tests",
     "a pasta tests/ligacao/ não está no mapa"),
    ("uma pasta que não existe", "`icons/`", "`icones/`", "o mapa nomeia icones/, que não existe"),
]


def verificar(texto):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".md", delete=False) as f:
        f.write(texto)
    try:
        r = subprocess.run([sys.executable, verificador, raiz, f.name], capture_output=True, text=True)
    finally:
        os.unlink(f.name)
    return r.returncode, r.stdout.splitlines()


falhas = []
codigo, linhas = verificar(mapa)
if codigo != 0 or linhas:
    falhas.append(f"o mapa como está: saída {codigo}, {linhas}")
for caso, antes, depois, esperada in CASOS:
    if antes not in mapa:
        falhas.append(f"{caso}: o mapa já não traz {antes}")
        continue
    codigo, linhas = verificar(mapa.replace(antes, depois))
    if codigo != 1 or esperada not in linhas:
        falhas.append(f"{caso}: saída {codigo}, {linhas}; esperava 1 e «{esperada}»")
for f in falhas:
    print(f)
sys.exit(1 if falhas else 0)
