#!/usr/bin/env python3
"""Holds docs/mapa.md to the tree.

Folders: every folder the map names (in backticks, ending with a slash) exists, and every
folder of the tree is named.

Files: every word in backticks that ends in an extension some file of the tree has is a
file name, and must exist. One with a folder (`career/dia/dia.cpp`) is read from the root.
A bare one (`dia.cpp`) must lie in a folder that its block names (the list item with its
wrapped lines, or the paragraph; a file named with its folder names that folder too) or
in the folder its section's heading names (`## tools/`); where neither names a folder, it
must be written with its own. `<name>` stands for any name and `*` for any part
of one, each matching at least one file. The files the game keeps in the player's data
folder are no files of the tree: a name of theirs that the tree lacks passes.

The build trees (build*/) are the builder's, not the project's. The tree is git's list of
files, those not yet added included (else a walk). Exits 1 naming each difference.

    verificar_mapa.py [root [map]]   (the map defaults to the root's docs/mapa.md)"""
import os, re, subprocess, sys

raiz = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
mapa = sys.argv[2] if len(sys.argv) > 2 else os.path.join(raiz, "docs", "mapa.md")
texto = open(mapa, encoding="utf-8").read()

# What the game writes in the player's data folder (career/world/pasta.cpp's folder).
DA_PASTA_DE_DADOS = {"save.json", "save.json.tmp", "base.json", "instalacao.json", "eventos.jsonl"}


def arquivos_da_arvore():
    """The project's files, relative to the root."""
    try:
        saida = subprocess.run(["git", "-C", raiz, "ls-files", "--cached", "--others", "--exclude-standard"],
                               capture_output=True, text=True, check=True).stdout
        return {a for a in saida.splitlines() if a and os.path.exists(os.path.join(raiz, a))}
    except (OSError, subprocess.CalledProcessError):
        arquivos = set()
        for pasta, subpastas, nomes in os.walk(raiz):
            subpastas[:] = [s for s in subpastas
                            if s not in (".git", "node_modules", "__pycache__") and not s.startswith("build")]
            arquivos |= {os.path.relpath(os.path.join(pasta, n), raiz) for n in nomes}
        return arquivos


arquivos = arquivos_da_arvore()
pastas = set()
for a in arquivos:
    partes = a.split("/")[:-1]
    for i in range(1, len(partes) + 1):
        pastas.add("/".join(partes[:i]))
extensoes = {os.path.splitext(a)[1] for a in arquivos} - {""}


def eh_de_build(caminho):
    return caminho.startswith("build")


def blocos(texto):
    """(heading's folders, block text) for each list item and paragraph, in order."""
    da_secao, atual, lista = [], [], []

    def fechar():
        if atual:
            lista.append((list(da_secao), " ".join(atual)))
            atual.clear()

    for linha in texto.splitlines():
        if not linha.strip():
            fechar()
        elif linha.startswith("#"):
            fechar()
            da_secao[:] = [p.rstrip("/") for p in re.findall(r"([\w.-][\w./-]*/)(?:`|\s|$)", linha)]
        else:
            # An item starts a block; so does a line at the margin after an item.
            if re.match(r"\s*- ", linha) or (atual and re.match(r"\s*- ", atual[0]) and not linha.startswith(" ")):
                fechar()
            atual.append(linha)
    fechar()
    return lista


def palavras_em_crases(bloco):
    for trecho in re.findall(r"`([^`]+)`", bloco):
        for palavra in trecho.split():
            yield palavra.strip("'\"")


def existe(caminho, pasta=""):
    """A file of the tree at that path (within the folder), `<name>` matching any name and
    `*` any part of one."""
    if pasta:
        caminho = f"{pasta}/{caminho}"
    if "<" not in caminho and "*" not in caminho:
        return caminho in arquivos
    padrao = re.compile("".join("[^/]+" if p.startswith("<") or p == "*" else re.escape(p)
                                for p in re.split(r"(<[^>/]*>|\*)", caminho) if p) + "$")
    return any(padrao.match(a) for a in arquivos)


erros = []
for da_secao, bloco in blocos(texto):
    palavras = list(palavras_em_crases(bloco))
    nomes = [p for p in palavras if not p.endswith("/") and os.path.splitext(p)[1] in extensoes]
    do_bloco = {p.rstrip("/") for p in palavras if p.endswith("/")} | {os.path.dirname(n) for n in nomes if "/" in n}
    onde = sorted(p for p in do_bloco | set(da_secao) if p and not eh_de_build(p))
    for nome in nomes:
        if eh_de_build(nome):
            continue
        if existe(nome) if "/" in nome else any(existe(nome, p) for p in onde):
            continue
        if nome in DA_PASTA_DE_DADOS:
            continue
        if "/" in nome:
            erros.append(f"o mapa nomeia {nome}, que não existe")
        elif not onde:
            erros.append(f"o mapa nomeia {nome} sem dizer a pasta, e o trecho não nomeia nenhuma")
        else:
            erros.append(f"o mapa nomeia {nome}, que não está em {', '.join(p + '/' for p in onde)}")

nomeadas = {p.rstrip("/") for p in re.findall(r"`([^`\s]+/)`", texto) if not eh_de_build(p)}
erros += [f"o mapa nomeia {p}/, que não existe" for p in sorted(nomeadas - pastas)]
erros += [f"a pasta {p}/ não está no mapa" for p in sorted(pastas - nomeadas)]
for e in erros:
    print(e)
sys.exit(1 if erros else 0)
