#!/usr/bin/python3
"""Start-up time and memory of the real window, under Xvfb (a measurement, not a test).

   tools/medir_partida.py <quintavera executable> [runs, default 7]

Each run starts the game with a fresh data folder and times, from the spawn, the
window mapped and the start screen drawn (its colours on screen, polled every 10 ms).
One second after the page is drawn it adds up the memory of the game and every
process below it (the web and network processes): RSS, and PSS, which splits shared
pages among the processes that share them. Prints each run and the medians.
"""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "janela"))
from apoio_janela import ambiente, cores, descendentes, iniciar_xvfb, pagina_desenhada, procurar_janela  # noqa: E402
from Xlib import display  # noqa: E402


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


def uma_vez(exe, tela, d):
    with tempfile.TemporaryDirectory(prefix="qv-medir-") as pasta:
        inicio = time.monotonic()
        jogo = subprocess.Popen([exe], env=ambiente(pasta, tela),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
            return mapeada, desenhada, rss, pss
        finally:
            jogo.send_signal(signal.SIGTERM)
            try:
                jogo.wait(timeout=10)
            except subprocess.TimeoutExpired:
                jogo.kill()
                jogo.wait()


def principal():
    exe = sys.argv[1]
    vezes = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    xvfb, tela = iniciar_xvfb()
    try:
        d = display.Display(tela)
        linhas = []
        for i in range(vezes):
            m, p, rss, pss = uma_vez(exe, tela, d)
            linhas.append((m, p, rss, pss))
            print("execução %d: janela %.3f s, página %.3f s, RSS %.0f MB, PSS %.0f MB" % (i + 1, m, p, rss, pss),
                  flush=True)
        med = [statistics.median(c) for c in zip(*linhas)]
        print("mediana: janela %.3f s, página desenhada %.3f s, RSS %.0f MB, PSS %.0f MB" % tuple(med))
    finally:
        xvfb.terminate()
        xvfb.wait()


principal()
