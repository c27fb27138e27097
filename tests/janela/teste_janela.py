#!/usr/bin/env python3
"""Window test of the real executable under Xvfb.

   teste_janela.py <quintavera executable> <folder for the screenshot>

Checks: without a display the program says "falha ao iniciar a janela: ..." and
exits 101; under Xvfb the window "Quintavera" opens at 1100 x 800 with a
minimum of 1024 x 768, shows the page (its colours on screen, not blank), and
closing it ends the program with exit code 0.
"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, protocol

EXE = sys.argv[1]
SAIDA = sys.argv[2] if len(sys.argv) > 2 else "."

falhas = []


def conferir(condicao, texto):
    print(("ok    " if condicao else "FALHA ") + texto, flush=True)
    if not condicao:
        falhas.append(texto)


def ambiente(pasta, tela):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["PRANCHETA_BOLA_DADOS"] = os.path.join(pasta, "dados")
    env["HOME"] = pasta
    env["XDG_RUNTIME_DIR"] = pasta
    env["XDG_CACHE_HOME"] = os.path.join(pasta, "cache")
    env["XDG_DATA_HOME"] = os.path.join(pasta, "data")
    env["QUINTAVERA_API"] = "http://127.0.0.1:9"  # never reach a real service from a test
    env["WEBKIT_DISABLE_COMPOSITING_MODE"] = "1"
    env["LIBGL_ALWAYS_SOFTWARE"] = "1"
    if tela is not None:
        env["DISPLAY"] = tela
    return env


def procurar_janela(d, titulo):
    pilha = [d.screen().root]
    while pilha:
        w = pilha.pop()
        try:
            if w.get_wm_name() == titulo and w.get_attributes().map_state == X.IsViewable:
                return w
            pilha.extend(w.query_tree().children)
        except Exception:
            pass
    return None


def cores(janela, largura, altura):
    img = janela.get_image(0, 0, largura, altura, X.ZPixmap, 0xFFFFFFFF)
    dados = img.data
    contagem = {}
    # sample every 4th pixel of every 4th row (32 bits a pixel, BGRX)
    for y in range(0, altura, 4):
        base = y * largura * 4
        for x in range(0, largura, 4):
            i = base + x * 4
            cor = (dados[i + 2], dados[i + 1], dados[i])
            contagem[cor] = contagem.get(cor, 0) + 1
    return contagem, dados


def salvar_ppm(caminho, dados, largura, altura):
    with open(caminho, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (largura, altura))
        linha = bytearray()
        for i in range(0, largura * altura * 4, 4):
            linha += bytes((dados[i + 2], dados[i + 1], dados[i]))
        f.write(linha)


def perto(c, alvo, tol=6):
    return all(abs(a - b) <= tol for a, b in zip(c, alvo))


def principal():
    with tempfile.TemporaryDirectory(prefix="qv-janela-") as pasta:
        # 1. No display: the start fails with the message and exit code 101.
        r = subprocess.run([EXE], env=ambiente(pasta, None), capture_output=True, text=True, timeout=30)
        conferir(r.returncode == 101, "sem tela: código de saída 101 (veio %d)" % r.returncode)
        conferir(r.stderr.startswith("falha ao iniciar a janela: "), "sem tela: mensagem %r" % r.stderr.strip())

        # 2. Under Xvfb (a free display number chosen by Xvfb itself).
        leitura, escrita = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(escrita), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=(escrita,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(escrita)
        numero = b""
        while not numero.endswith(b"\n"):
            parte = os.read(leitura, 16)
            if not parte:
                break
            numero += parte
        os.close(leitura)
        tela = ":" + numero.decode().strip()
        jogo = None
        try:
            d = display.Display(tela)
            jogo = subprocess.Popen([EXE], env=ambiente(pasta, tela),
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            janela = None
            limite = time.time() + 30
            while janela is None and time.time() < limite and jogo.poll() is None:
                time.sleep(0.2)
                janela = procurar_janela(d, "Quintavera")
            conferir(janela is not None, "a janela \"Quintavera\" abriu")
            if janela is None:
                return
            g = janela.get_geometry()
            conferir((g.width, g.height) == (1100, 800), "tamanho 1100 x 800 (veio %d x %d)" % (g.width, g.height))
            dicas = janela.get_wm_normal_hints()
            conferir(dicas is not None and (dicas.min_width, dicas.min_height) == (1024, 768),
                     "mínimo 1024 x 768 (veio %s)" % (dicas and (dicas.min_width, dicas.min_height),))

            icone = janela.get_full_property(d.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
            conferir(icone is not None and list(icone.value[:2]) == [64, 64], "ícone 64 x 64 da janela")

            # The page: dark green background, the start box and the yellow title.
            fundo, caixa, destaque = (0x0b, 0x26, 0x17), (0x0d, 0x3a, 0x20), (0xff, 0xd2, 0x4a)
            limite = time.time() + 40
            visto = False
            while time.time() < limite and not visto:
                time.sleep(0.5)
                contagem, dados = cores(janela, g.width, g.height)
                total = sum(contagem.values())
                n_fundo = sum(n for c, n in contagem.items() if perto(c, fundo))
                n_caixa = sum(n for c, n in contagem.items() if perto(c, caixa))
                n_destaque = sum(n for c, n in contagem.items() if perto(c, destaque, 30))
                visto = n_fundo > total * 0.3 and n_caixa > total * 0.01 and n_destaque > 0 and len(contagem) > 3
            # the failure overlay's red would mean the bridge was missing or the page broke
            n_falha = sum(n for c, n in contagem.items() if perto(c, (0x5a, 0x1f, 0x1f)))
            conferir(n_falha == 0, "sem a capa de falha na tela")
            salvar_ppm(os.path.join(SAIDA, "janela.ppm"), dados, g.width, g.height)
            conferir(visto, "a página aparece (fundo %d, caixa %d, destaque %d de %d amostras; %d cores)"
                     % (n_fundo, n_caixa, n_destaque, total, len(contagem)))

            # 3. Closing the window, as the title bar's close button does.
            apagar = d.intern_atom("WM_DELETE_WINDOW")
            protocolos = d.intern_atom("WM_PROTOCOLS")
            ev = protocol.event.ClientMessage(window=janela, client_type=protocolos,
                                              data=(32, [apagar, X.CurrentTime, 0, 0, 0]))
            janela.send_event(ev)
            d.flush()
            try:
                codigo = jogo.wait(timeout=20)
            except subprocess.TimeoutExpired:
                codigo = None
            conferir(codigo == 0, "fechar a janela encerra com código 0 (veio %s)" % codigo)
            if codigo is not None:
                _, erro = jogo.communicate()
                conferir(not erro.strip() or b"falha" not in erro, "nada de falha na saída de erro")
        finally:
            if jogo is not None and jogo.poll() is None:
                jogo.kill()
                jogo.wait()
            xvfb.terminate()
            xvfb.wait()
    print("%d passed, %d failed" % (0 if falhas else 1, 1 if falhas else 0))
    sys.exit(1 if falhas else 0)


principal()
