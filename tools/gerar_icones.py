#!/usr/bin/env python3
"""Draws the game's packaging icons: icons/icon.png (256 x 256) and icons/icon.ico
(256, 64, 32 and 16 pixels, each a PNG inside the ICO). A yellow emblem (a five-point
star) in a yellow ring on a green field, opaque, drawn with a few samples a pixel so the
edges are smooth at every size. Needs nothing beyond the standard library.
Usage: gerar_icones.py [folder] (default: icons/ at the top of the source tree).
"""
import math
import os
import struct
import sys
import zlib

VERDE = (20, 82, 48)
VERDE_ESCURO = (11, 38, 23)
AMARELO = (244, 200, 66)
AMOSTRAS = 4  # samples a side, per pixel


def dentro_da_estrela(x, y, raio_fora, raio_dentro):
    # Five points, the first straight up: a point is inside when it lies inside the
    # polygon of ten corners alternating between the two radii.
    cantos = []
    for i in range(10):
        angulo = -math.pi / 2 + i * math.pi / 5
        r = raio_fora if i % 2 == 0 else raio_dentro
        cantos.append((r * math.cos(angulo), r * math.sin(angulo)))
    dentro = False
    j = len(cantos) - 1
    for i, (xi, yi) in enumerate(cantos):
        xj, yj = cantos[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            dentro = not dentro
        j = i
    return dentro


def cor_em(x, y):
    """The colour at a point of the unit square's centred coordinates (-1 .. 1)."""
    d = math.hypot(x, y)
    if d > 0.96:
        return VERDE_ESCURO
    if 0.74 <= d <= 0.88:
        return AMARELO
    if dentro_da_estrela(x, y, 0.62, 0.25):
        return AMARELO
    return VERDE


def desenhar(lado):
    linhas = []
    for py in range(lado):
        linha = bytearray([0])  # filter: none
        for px in range(lado):
            soma = [0, 0, 0]
            for sy in range(AMOSTRAS):
                for sx in range(AMOSTRAS):
                    x = ((px + (sx + 0.5) / AMOSTRAS) / lado) * 2 - 1
                    y = ((py + (sy + 0.5) / AMOSTRAS) / lado) * 2 - 1
                    c = cor_em(x, y)
                    for k in range(3):
                        soma[k] += c[k]
            n = AMOSTRAS * AMOSTRAS
            linha.extend(round(v / n) for v in soma)
        linhas.append(bytes(linha))
    return png(lado, b"".join(linhas))


def png(lado, dados):
    def bloco(tipo, conteudo):
        return (struct.pack(">I", len(conteudo)) + tipo + conteudo +
                struct.pack(">I", zlib.crc32(tipo + conteudo) & 0xFFFFFFFF))
    cabecalho = struct.pack(">IIBBBBB", lado, lado, 8, 2, 0, 0, 0)  # 8-bit RGB, opaque
    return (b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", cabecalho) +
            bloco(b"IDAT", zlib.compress(dados, 9)) + bloco(b"IEND", b""))


def ico(imagens):
    cabecalho = struct.pack("<HHH", 0, 1, len(imagens))
    deslocamento = 6 + 16 * len(imagens)
    entradas, corpo = b"", b""
    for lado, dados in imagens:
        medida = 0 if lado >= 256 else lado  # 0 means 256 in an ICO entry
        entradas += struct.pack("<BBBBHHII", medida, medida, 0, 0, 1, 32, len(dados), deslocamento + len(corpo))
        corpo += dados
    return cabecalho + entradas + corpo


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    pasta = sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, "icons")
    os.makedirs(pasta, exist_ok=True)
    imagens = [(lado, desenhar(lado)) for lado in (256, 64, 32, 16)]
    with open(os.path.join(pasta, "icon.png"), "wb") as f:
        f.write(imagens[0][1])
    with open(os.path.join(pasta, "icon.ico"), "wb") as f:
        f.write(ico(imagens))


if __name__ == "__main__":
    main()
