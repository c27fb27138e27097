#!/usr/bin/env python3
"""Checks that everything the match engine declares lives in namespace sim: outside it, an
engine function could share its name with one of the career's and the linker would bind
one side's calls to the other's body (the result of a match would then depend on the
build). Reads the sources, so it holds whatever the optimisation level. Exits 1 naming
each offence."""
import os, re, sys

raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")


def sem_comentarios_nem_textos(texto):
    # Comments, string and character literals out; newlines kept for the line numbers.
    padrao = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return padrao.sub(lambda m: "\n" * m.group(0).count("\n") + ("0" if m.group(0)[0] in "\"'" else " "), texto)


def fora_do_namespace(texto):
    """Line numbers of code at file level that is not a preprocessor line nor inside
    `namespace sim { ... }`."""
    linhas = sem_comentarios_nem_textos(texto).split("\n")
    codigo = []
    for n, linha in enumerate(linhas, 1):
        if linha.lstrip().startswith("#"):
            continue
        codigo.append((n, linha))
    erros = []
    dentro = 0  # braces open inside namespace sim (0 = at file level)
    for n, linha in codigo:
        i = 0
        while i < len(linha):
            if dentro:
                if linha[i] == "{":
                    dentro += 1
                elif linha[i] == "}":
                    dentro -= 1
                i += 1
                continue
            m = re.match(r"\s*namespace\s+sim\s*\{", linha[i:])
            if m:
                dentro = 1
                i += m.end()
                continue
            c = linha[i]
            if not c.isspace():
                erros.append(n)
                break
            i += 1
    return sorted(set(erros))


erros = []
pasta = os.path.join(raiz, "engine")
for nome in sorted(os.listdir(pasta)):
    if nome.endswith((".h", ".cpp")):
        texto = open(os.path.join(pasta, nome), encoding="utf-8").read()
        for n in fora_do_namespace(texto):
            erros.append(f"engine/{nome}:{n}: código fora de namespace sim")
for e in erros:
    print(e)
sys.exit(1 if erros else 0)
