#!/usr/bin/env python3
"""Writes the Unicode case table (career/core/caixa_unicode.cpp).

Upper and lower case follow Unicode's full case mappings, one character possibly
becoming several ("ß" -> "SS"), as Python's str.upper and str.lower give them for
the Unicode version pinned below. The lower case of a capital sigma depends on its
neighbours (final sigma), so the table also lists the characters that the rule reads:
those it passes over (Case_Ignorable) and the other cased ones (Cased). Python keeps
neither property apart, so both are read from how str.lower treats a sigma beside the
character. Usage: gerar_caixa_unicode.py [output file] (default: the table's place in
the source tree).
"""
import os
import sys
import unicodedata

VERSAO = "14.0.0"

SIGMA, SIGMA_FINAL = "\u03a3", "\u03c2"


def caracteres():
    for c in range(0x110000):
        if 0xD800 <= c <= 0xDFFF:
            continue
        yield c


def final_depois(c):
    # Sigma after a cased letter and before c: final unless c is cased and not
    # passed over.
    return ("A" + SIGMA + chr(c)).lower()[1] == SIGMA_FINAL


def final_antes(c):
    # Sigma after c, itself after a cased letter: final when c is passed over or cased.
    return ("A" + chr(c) + SIGMA).lower()[-1] == SIGMA_FINAL


def faixas(codigos):
    saida = []
    for c in codigos:
        if saida and saida[-1][1] == c - 1:
            saida[-1][1] = c
        else:
            saida.append([c, c])
    return saida


def mapeamentos(funcao):
    linhas = []
    for c in caracteres():
        m = funcao(chr(c))
        if m != chr(c):
            assert 1 <= len(m) <= 3, (hex(c), m)
            alvo = [ord(x) for x in m] + [0] * (3 - len(m))
            linhas.append("    {0x%04X, {0x%04X, 0x%04X, 0x%04X}}," % (c, *alvo))
    return linhas


def main():
    if unicodedata.unidata_version != VERSAO:
        sys.exit(f"this Python has Unicode {unicodedata.unidata_version}; the table is pinned to {VERSAO}")
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    saida = sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, "career", "core", "caixa_unicode.cpp")

    ignoraveis, com_caixa = [], []
    for c in caracteres():
        cased_so = not final_depois(c)  # cased and not passed over
        if final_antes(c) and not cased_so:
            ignoraveis.append(c)
        elif cased_so:
            com_caixa.append(c)

    maiusculas = mapeamentos(str.upper)
    minusculas = mapeamentos(str.lower)
    partes = [
        f"// Unicode {VERSAO} case table, written by tools/gerar_caixa_unicode.py: do not edit.",
        '#include "career/core/caixa_unicode.h"',
        "",
        "namespace caixa {",
        "",
        f'const char VERSAO_UNICODE[] = "{VERSAO}";',
        "",
        f"const Mapeamento MAIUSCULAS[{len(maiusculas)}] = {{",
        *maiusculas,
        "};",
        "",
        f"const Mapeamento MINUSCULAS[{len(minusculas)}] = {{",
        *minusculas,
        "};",
        "",
    ]
    for nome, codigos in (("IGNORAVEIS", ignoraveis), ("COM_CAIXA", com_caixa)):
        f = faixas(codigos)
        partes += [f"const Faixa {nome}[{len(f)}] = {{",
                   *("    {0x%04X, 0x%04X}," % (a, b) for a, b in f), "};", ""]
    partes += [
        "const std::span<const Mapeamento> maiusculas{MAIUSCULAS};",
        "const std::span<const Mapeamento> minusculas{MINUSCULAS};",
        "const std::span<const Faixa> ignoraveis{IGNORAVEIS};",
        "const std::span<const Faixa> com_caixa{COM_CAIXA};",
        "",
        "}  // namespace caixa",
        "",
    ]
    with open(saida, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(partes))


main()
