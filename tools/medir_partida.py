#!/usr/bin/python3
"""The real window's cost in each rendering mode, under Xvfb (a measurement, not a test).

   tools/medir_partida.py <quintavera executable> [runs, default 5] [mode ...]

A mode is "jogo", the game as a player gets it, or a value of QUINTAVERA_ACELERACAO that
overrides the game's choice ("nunca", "sob-demanda", "sempre"); by default "jogo", "nunca"
and "sempre". The modes take turns run by run, so that a change in the machine's load
falls on all of them alike.

Each run starts the game with a fresh data folder and times, from the spawn, the window
mapped and the start screen drawn (its colours on screen, polled every 10 ms). One second
after the page is drawn it adds up the memory of the game and every process below it (the
web and network processes): RSS, and PSS, which splits shared pages among the processes
that share them. Then it starts a career in the window, advances to the user's match,
opens the dots pitch at 4x and, for ten seconds, counts the frames shown: each time the X
server reports the window drawn (XDamage), a picture of the pitch that differs from the one
before is a frame. Prints each run and each mode's medians.
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "janela"))
from apoio_janela import (VERDE, Tela, ambiente, avancar_ate_a_partida, botoes_do_rodape,  # noqa: E402
                          comecar_carreira, cores, descendentes, esperar, iniciar_xvfb, linhas_da_cor,
                          pagina_desenhada, procurar_janela)
from Xlib import X, display  # noqa: E402
from Xlib.ext import damage  # noqa: E402

SEGUNDOS_DE_REPLAY = 10


def memoria(pid):
    rss = pss = 0
    for p in descendentes(pid):
        try:
            with open("/proc/%d/smaps_rollup" % p) as f:
                for linha in f:
                    campos = linha.split()
                    if campos[0] == "Rss:":
                        rss += int(campos[1])
                    elif campos[0] == "Pss:":
                        pss += int(campos[1])
        except OSError:
            pass
    return rss / 1024, pss / 1024


def vivo(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def exigir(condicao, texto):
    if not condicao:
        raise RuntimeError(texto)
    return condicao


def clicar_e_esperar(tela, x, y, regiao):
    """Clicks (x, y) and waits until the picture's bytes in `regiao` (a slice) change."""
    antes = tela.foto()[regiao]
    tela.clicar(x, y)
    exigir(tela.esperar_foto(lambda f: f[regiao] != antes)[0], "o clique em (%d, %d) não mudou a tela" % (x, y))


def abrir_replay_a_4x(tela, pasta):
    """A career in the window, the user's match live, its dots pitch open at 4x; gives the
    pitch's rectangle (x, y, width, height)."""
    exigir(comecar_carreira(tela, "medida", exigir), "a carreira não começou")
    save = os.path.join(pasta, "dados", "save.json")
    exigir(avancar_ate_a_partida(tela, save, exigir), "a partida não abriu")
    largura, altura = tela.largura, tela.altura
    botoes = exigir(botoes_do_rodape(tela.foto(), largura, altura), "os botões da partida")
    tela.clicar(*botoes[0])  # "Assistir aos pontinhos"

    # The pitch's green, in a block of rows of its own below the score's (the same green).
    def campo(f):
        blocos = []
        for y in sorted(linhas_da_cor(f, largura, altura, VERDE, 300)):
            if blocos and y == blocos[-1][1] + 1:
                blocos[-1][1] = y
            else:
                blocos.append([y, y])
        blocos = [b for b in blocos if b[1] - b[0] >= 100]
        return blocos[-1] if len(blocos) >= 2 else None
    limites, dados = tela.esperar_foto(campo)
    topo, fundo = exigir(limites, "o campo dos pontinhos não abriu")
    xs = linhas_da_cor(dados, largura, altura, VERDE, 300)[(topo + fundo) // 2]
    # The speed button stands left of "Pular para o fim": 1x, 2x, 4x.
    x, y = botoes_do_rodape(dados, largura, altura)[-2]
    faixa = slice((y - 5) * largura * 4, (y + 6) * largura * 4)
    for _ in range(2):
        clicar_e_esperar(tela, x, y, faixa)
    return min(xs), topo, max(xs) - min(xs) + 1, fundo - topo + 1


def quadros_por_segundo(d, janela, regiao, segundos):
    x, y, w, h = regiao
    dano = janela.damage_create(damage.DamageReportNonEmpty)
    d.sync()
    anterior = janela.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
    quadros, fim = 0, time.monotonic() + segundos
    try:
        while (resta := fim - time.monotonic()) > 0:
            if not d.pending_events():
                select.select([d], [], [], resta)
            desenhou = False
            while d.pending_events():
                desenhou |= d.next_event().type == d.extension_event.DamageNotify
            if desenhou:
                d.damage_subtract(dano)  # the next drawing reports again
                agora = janela.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
                if agora != anterior:
                    quadros += 1
                    anterior = agora
    finally:
        d.damage_destroy(dano)
        d.sync()
    return quadros / segundos


def uma_vez(exe, modo, tela_x, d):
    with tempfile.TemporaryDirectory(prefix="qv-medir-", ignore_cleanup_errors=True) as pasta:
        env = ambiente(pasta, tela_x)
        env.pop("QUINTAVERA_ACELERACAO", None)
        if modo != "jogo":
            env["QUINTAVERA_ACELERACAO"] = modo
        inicio = time.monotonic()
        jogo = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            janela = None
            while janela is None and time.monotonic() - inicio < 30:
                janela = procurar_janela(d, "Quintavera")
                if janela is None:
                    time.sleep(0.01)
            mapeada = time.monotonic() - inicio
            g = janela.get_geometry()
            desenhada = None
            while desenhada is None and time.monotonic() - inicio < 60:
                if pagina_desenhada(cores(janela, g.width, g.height, passo=8)[0])[0]:
                    desenhada = time.monotonic() - inicio
                else:
                    time.sleep(0.01)
            time.sleep(1.0)
            rss, pss = memoria(jogo.pid)
            tela = Tela(d, janela)
            regiao = abrir_replay_a_4x(tela, pasta)
            qps = quadros_por_segundo(d, janela, regiao, SEGUNDOS_DE_REPLAY)
            _, pss_replay = memoria(jogo.pid)
            return mapeada, desenhada, rss, pss, qps, pss_replay
        finally:
            # WebKit's processes end a moment after the game: the next run starts without them.
            processos = descendentes(jogo.pid)
            jogo.send_signal(signal.SIGTERM)
            try:
                jogo.wait(timeout=10)
            except subprocess.TimeoutExpired:
                jogo.kill()
                jogo.wait()
            esperar(lambda: not any(vivo(p) for p in processos), 10)


FORMATO = "janela %.3f s, página %.3f s, RSS %.0f MB, PSS %.0f MB; replay a 4x %.1f quadros/s, PSS %.0f MB"


def principal():
    exe = sys.argv[1]
    vezes = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    modos = sys.argv[3:] or ["jogo", "nunca", "sempre"]
    xvfb, tela_x = iniciar_xvfb()
    try:
        d = display.Display(tela_x)
        exigir(d.has_extension("DAMAGE"), "o Xvfb sem a extensão DAMAGE")
        d.damage_query_version()
        linhas = {m: [] for m in modos}
        for i in range(vezes):
            for m in modos:
                medida = uma_vez(exe, m, tela_x, d)
                linhas[m].append(medida)
                with open("/proc/loadavg") as f:
                    carga = f.read().split()[0]
                print("%-11s execução %d: " % (m, i + 1) + FORMATO % medida + " (carga %s)" % carga, flush=True)
        for m in modos:
            med = [statistics.median(c) for c in zip(*linhas[m])]
            print("%-11s mediana:     " % m + FORMATO % tuple(med))
    finally:
        xvfb.terminate()
        xvfb.wait()


principal()
