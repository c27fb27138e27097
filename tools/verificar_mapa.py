#!/usr/bin/env python3
"""Holds docs/mapa.md to the tree: every folder the map names (in backticks, ending with
a slash) exists, and every folder of the tree is named. The build trees (build*/) are
the builder's, not the project's. Exits 1 naming each difference."""
import os, re, subprocess, sys

raiz = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
texto = open(os.path.join(raiz, "docs", "mapa.md"), encoding="utf-8").read()
nomeadas = {p.rstrip("/") for p in re.findall(r"`([^`\s]+/)`", texto) if not p.startswith("build")}


def pastas_da_arvore():
    """The folders that hold the project's files: git's list in a checkout, else a walk."""
    try:
        saida = subprocess.run(["git", "-C", raiz, "ls-files"], capture_output=True, text=True, check=True).stdout
        arquivos = [a for a in saida.splitlines() if a]
    except (OSError, subprocess.CalledProcessError):
        arquivos = []
        for pasta, subpastas, nomes in os.walk(raiz):
            subpastas[:] = [s for s in subpastas
                            if s not in (".git", "node_modules", "__pycache__") and not s.startswith("build")]
            arquivos += [os.path.relpath(os.path.join(pasta, n), raiz) for n in nomes]
    pastas = set()
    for a in arquivos:
        partes = a.split("/")[:-1]
        for i in range(1, len(partes) + 1):
            pastas.add("/".join(partes[:i]))
    return pastas


existentes = pastas_da_arvore()
erros = [f"o mapa nomeia {p}/, que não existe" for p in sorted(nomeadas - existentes)]
erros += [f"a pasta {p}/ não está no mapa" for p in sorted(existentes - nomeadas)]
for e in erros:
    print(e)
sys.exit(1 if erros else 0)
