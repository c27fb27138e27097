#!/usr/bin/env python3
"""Window test of the real executable under Xvfb.

   teste_janela.py <quintavera executable> <folder for the screenshot>

Checks: without a display the program says "falha ao iniciar a janela: ..." and
exits 101; under Xvfb the window "Quintavera" opens at 1100 x 800 with a
minimum of 1024 x 768, shows the page (its colours on screen, not blank), and
closing it ends the program with exit code 0. On the real start screen a club is
picked, a name typed and a career started: the game screen's top bar comes up, and its
save button writes that career (with the typed name) to the data folder. Then the
advance button opens the user's match live, the match plays on its bench, and the skip
ends it on the round's result, with the day saved.
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol
from Xlib.ext import xtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from apoio_janela import (CAIXA, DESTAQUE, FALHA, FUNDO, ambiente, comando, cores, descendentes,  # noqa: E402
                          iniciar_xvfb, pagina_desenhada, perto, procurar_janela)

EXE = sys.argv[1]
SAIDA = sys.argv[2] if len(sys.argv) > 2 else "."

falhas = []


def conferir(condicao, texto):
    print(("ok    " if condicao else "FALHA ") + texto, flush=True)
    if not condicao:
        falhas.append(texto)


def salvar_ppm(caminho, dados, largura, altura):
    with open(caminho, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (largura, altura))
        linha = bytearray()
        for i in range(0, largura * altura * 4, 4):
            linha += bytes((dados[i + 2], dados[i + 1], dados[i]))
        f.write(linha)


# The start screen's club rows (their dividers), the chosen row and primary button, the
# text fields, the top bar and the advance button.
DIVISOR_DE_CLUBE, VERDE_CLARO, CAMPO, VERDE, = (0x1b, 0x46, 0x30), (0x1c, 0x6b, 0x3a), (0x0a, 0x20, 0x14), (0x14, 0x53, 0x2d)


def linhas_da_cor(dados, largura, altura, cor, minimo, tol=2):
    """{y: [x, ...]} of the rows holding at least `minimo` pixels of the colour."""
    achadas = {}
    for y in range(altura):
        base = y * largura * 4
        xs = [x for x in range(largura) if perto((dados[base + x * 4 + 2], dados[base + x * 4 + 1], dados[base + x * 4]), cor, tol)]
        if len(xs) >= minimo:
            achadas[y] = xs
    return achadas


def foto(janela, g):
    return janela.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data


def clicar(d, janela, x, y, botao=1):
    origem = janela.translate_coords(d.screen().root, 0, 0)
    xtest.fake_input(d, X.MotionNotify, x=x - origem.x, y=y - origem.y)
    xtest.fake_input(d, X.ButtonPress, botao)
    xtest.fake_input(d, X.ButtonRelease, botao)
    d.sync()
    time.sleep(0.3)


def digitar(d, texto):
    for letra in texto:
        codigo = d.keysym_to_keycode(ord(letra))
        xtest.fake_input(d, X.KeyPress, codigo)
        xtest.fake_input(d, X.KeyRelease, codigo)
    d.sync()
    time.sleep(0.3)


def comecar_carreira(d, janela, g, pasta):
    """Picks the first club of the start screen, types a name, starts the career, and reads
    it back from the save that the game screen's save button writes."""
    dados = foto(janela, g)
    # Each whole row of the club list ends on its divider: at the window's size at least 8.
    divisores = sorted(linhas_da_cor(dados, g.width, g.height, DIVISOR_DE_CLUBE, g.width // 2))
    conferir(len(divisores) >= 8, "a lista de clubes na tela inicial (%d divisórias)" % len(divisores))
    if not divisores:
        return
    linha = divisores[0] - 15
    clicar(d, janela, g.width // 2, linha)
    dados = foto(janela, g)
    i = (linha * g.width + g.width // 2) * 4
    conferir(perto((dados[i + 2], dados[i + 1], dados[i]), VERDE_CLARO), "o clube clicado fica escolhido")

    campos = sorted(linhas_da_cor(dados, g.width, g.height, CAMPO, g.width // 2))
    conferir(bool(campos), "o campo do nome")
    if not campos:
        return
    clicar(d, janela, g.width // 2, campos[len([y for y in campos if y < campos[0] + 40]) // 2])
    digitar(d, "zeca")

    # "Começar carreira" in view without scrolling: the lowest wide stretch of the primary
    # green is the button (the chosen row lies above it).
    dados = foto(janela, g)
    verdes = sorted(linhas_da_cor(dados, g.width, g.height, VERDE_CLARO, 100))
    conferir(bool(verdes), "o botão de começar")
    if not verdes:
        return
    fundo = [verdes[-1]]
    while fundo[-1] - 1 in verdes:
        fundo.append(fundo[-1] - 1)
    meio = fundo[len(fundo) // 2]
    xs = linhas_da_cor(dados, g.width, g.height, VERDE_CLARO, 100)[meio]
    clicar(d, janela, sum(xs) // len(xs), meio)

    # The game screen: the top bar's green across the window's top.
    limite, no_jogo = time.time() + 20, False
    while time.time() < limite and not no_jogo:
        time.sleep(0.3)
        dados = foto(janela, g)
        no_jogo = len(linhas_da_cor(dados, g.width, 12, VERDE, g.width * 8 // 10)) >= 6
    conferir(no_jogo, "a carreira começa e a barra do jogo aparece")
    if not no_jogo:
        return
    salvar_ppm(os.path.join(SAIDA, "janela-jogo.ppm"), dados, g.width, g.height)
    # The save button stands just left of the yellow advance button at the bar's right end.
    amarelos = linhas_da_cor(dados, g.width, 130, DESTAQUE, 20)
    faixa = [y for y in amarelos if y > 45]
    conferir(bool(faixa), "o botão de avançar")
    if not faixa:
        return
    y = min(faixa) + 3  # above the button's text
    xs = set(amarelos.get(y, []))
    esquerda = max(xs) if xs else 40
    while esquerda - 1 in xs:  # the run of yellow that ends at the bar's right end
        esquerda -= 1
    clicar(d, janela, esquerda - 36, y + 15)
    save = os.path.join(pasta, "dados", "save.json")
    limite = time.time() + 10
    while time.time() < limite and not os.path.exists(save):
        time.sleep(0.2)
    carreira = None
    if os.path.exists(save):
        with open(save, encoding="utf-8") as f:
            carreira = json.load(f)
    conferir(carreira is not None and carreira.get("tecnico") == "zeca",
             "o salvar da tela do jogo grava a carreira começada na janela (técnico %r)"
             % (carreira and carreira.get("tecnico"),))


def arrastar_na_escalacao(d, janela, g, pasta):
    """Opens the line-up tab (key 2), drags the goalkeeper towards the right wing and reads
    the drawn slot back from the save that the move writes."""
    digitar(d, "2")
    time.sleep(1.0)
    dados = foto(janela, g)
    # The pitch: its gradient runs from #15532e to #114226; rows mostly of it, below the
    # top bar and the tab bar (greens of their own).
    linhas = {}
    for y in range(120, g.height - 30, 2):
        xs = []
        for x in range(0, g.width, 2):
            i = (y * g.width + x) * 4
            r, v, b = dados[i + 2], dados[i + 1], dados[i]
            if 0x0f <= r <= 0x18 and 0x40 <= v <= 0x56 and 0x24 <= b <= 0x30:
                xs.append(x)
        if len(xs) >= 100:
            linhas[y] = xs
    conferir(len(linhas) > 50, "o campinho da escalação aparece (%d linhas, de %s a %s)"
             % (len(linhas), min(linhas, default=None), max(linhas, default=None)))
    if len(linhas) <= 50:
        return
    topo, fundo = min(linhas), max(linhas)
    esquerda = min(min(xs) for xs in linhas.values())
    direita = max(max(xs) for xs in linhas.values())
    largura, altura = direita - esquerda, fundo - topo
    salvar_ppm(os.path.join(SAIDA, "janela-escalacao.ppm"), dados, g.width, g.height)
    # The goalkeeper of a 4-4-2 stands at 6 + 0.04 x 82 % from the bottom, in the middle.
    x0, y0 = esquerda + largura // 2, fundo - int(altura * 0.0928)
    x1, y1 = esquerda + int(largura * 0.92), fundo - int(altura * 0.3)
    origem = janela.translate_coords(d.screen().root, 0, 0)
    xtest.fake_input(d, X.MotionNotify, x=x0 - origem.x, y=y0 - origem.y)
    d.sync()
    time.sleep(0.3)
    xtest.fake_input(d, X.ButtonPress, 1)
    d.sync()
    time.sleep(0.3)
    for k in range(1, 11):
        xtest.fake_input(d, X.MotionNotify, x=x0 + (x1 - x0) * k // 10 - origem.x, y=y0 + (y1 - y0) * k // 10 - origem.y)
        d.sync()
        time.sleep(0.1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    save = os.path.join(pasta, "dados", "save.json")
    limite, tatica = time.time() + 10, None
    while time.time() < limite:
        time.sleep(0.3)
        try:
            with open(save, encoding="utf-8") as f:
                tatica = json.load(f).get("tatica")
        except (OSError, ValueError):
            continue
        if tatica and tatica.get("posicoes"):
            break
    posicoes = (tatica or {}).get("posicoes") or []
    salvar_ppm(os.path.join(SAIDA, "janela-arrastada.ppm"), foto(janela, g), g.width, g.height)
    conferir(len(posicoes) == 11 and posicoes[0] == [0.04, 0.2] and tatica.get("posicoes_da_formacao") == "4-4-2",
             "o goleiro arrastado na janela fica em gol, meia-direita, no save (%r)" % (posicoes[:1],))


def tecla(d, keysym):
    codigo = d.keysym_to_keycode(keysym)
    xtest.fake_input(d, X.KeyPress, codigo)
    xtest.fake_input(d, X.KeyRelease, codigo)
    d.sync()
    time.sleep(0.3)


ESCAPE, ENTER = 0xff1b, 0xff0d
# The watched match's bench rows and the result overlay's box.
LINHA_DO_BANCO = (0x0d, 0x2a, 0x1a)


def clicar_avancar(d, janela, g):
    """The advance button: the run of yellow that ends at the bar's right end."""
    dados = foto(janela, g)
    amarelos = linhas_da_cor(dados, g.width, 130, DESTAQUE, 20)
    faixa = [y for y in amarelos if y > 45]
    if not faixa:
        return False
    y = faixa[len(faixa) // 2]
    xs = set(amarelos[y])
    esquerda = direita = max(xs)
    while esquerda - 1 in xs:  # the active tab's yellow border stands left of it
        esquerda -= 1
    clicar(d, janela, (esquerda + direita) // 2, y)
    return True


def partida_assistida(d, janela, g, pasta):
    """Advances a day: on a day of the user's match the live overlay opens with its bench,
    its clock runs, and Escape skips to the whistle, the save and the round's result. A day
    without his match is counted, continued and closed, and the next day tried."""
    save = os.path.join(pasta, "dados", "save.json")
    for _ in range(4):
        antes = os.path.getmtime(save) if os.path.exists(save) else 0
        if not clicar_avancar(d, janela, g):
            conferir(False, "o botão de avançar para a partida")
            return
        banco, limite = {}, time.time() + 15
        while time.time() < limite and len(banco) < 20:
            time.sleep(0.3)
            banco = linhas_da_cor(foto(janela, g), g.width, g.height, LINHA_DO_BANCO, 100)
        if len(banco) >= 20:
            break
        salvar_ppm(os.path.join(SAIDA, "janela-sem-partida.ppm"), foto(janela, g), g.width, g.height)
        # A counted round: skip it, continue to the result, close the result.
        for k in (ESCAPE, ENTER, ESCAPE):
            tecla(d, k)
        time.sleep(0.5)
    conferir(len(banco) >= 20, "a partida assistida abre com o banco (%d linhas)" % len(banco))
    if len(banco) < 20:
        return
    topo = foto(janela, g)
    salvar_ppm(os.path.join(SAIDA, "janela-partida.ppm"), topo, g.width, g.height)
    time.sleep(5.0)  # two and a half match minutes at 1x
    depois = foto(janela, g)
    cabecalho = min(banco) - 60
    mudou = any(topo[i] != depois[i] for i in range(0, max(0, cabecalho) * g.width * 4, 4))
    conferir(mudou, "o relógio da partida anda na janela")
    conferir(os.path.getmtime(save) == antes if os.path.exists(save) else True,
             "nada é salvo com a partida aberta")
    tecla(d, ESCAPE)
    # The result: the bench gone, the top bar behind a backdrop again, the result's box.
    resultado, limite = False, time.time() + 40
    while time.time() < limite and not resultado:
        time.sleep(0.3)
        dados = foto(janela, g)
        caixa = linhas_da_cor(dados, g.width, g.height, CAIXA, 300)
        banco = linhas_da_cor(dados, g.width, g.height, LINHA_DO_BANCO, 100)
        barra = linhas_da_cor(dados, g.width, 12, VERDE, g.width * 8 // 10)
        resultado = len(caixa) >= 30 and len(banco) < 5 and not barra
    salvar_ppm(os.path.join(SAIDA, "janela-resultado.ppm"), dados, g.width, g.height)
    conferir(resultado, "pular encerra a partida e abre o resultado da rodada (%d, %d, %d linhas)"
             % (len(caixa), len(banco), len(barra)))
    conferir(os.path.exists(save) and os.path.getmtime(save) > antes, "o dia da partida é salvo")
    tecla(d, ESCAPE)


def esperar_pagina(janela, g, segundos):
    limite = time.time() + segundos
    visto = False
    while time.time() < limite and not visto:
        time.sleep(0.5)
        contagem, dados = cores(janela, g.width, g.height)
        visto, numeros = pagina_desenhada(contagem)
    return visto, contagem, dados, numeros


def principal():
    with tempfile.TemporaryDirectory(prefix="qv-janela-") as pasta:
        # 1. No display: the start fails with the message and exit code 101.
        r = subprocess.run([EXE], env=ambiente(pasta, None), capture_output=True, text=True, timeout=30)
        conferir(r.returncode == 101, "sem tela: código de saída 101 (veio %d)" % r.returncode)
        conferir(r.stderr.startswith("falha ao iniciar a janela: "), "sem tela: mensagem %r" % r.stderr.strip())

        # 2. Under Xvfb (a free display number chosen by Xvfb itself).
        xvfb, tela = iniciar_xvfb()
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
            visto, contagem, dados, numeros = esperar_pagina(janela, g, 40)
            # the failure overlay's red would mean the bridge was missing or the page broke
            n_falha = sum(n for c, n in contagem.items() if perto(c, FALHA))
            conferir(n_falha == 0, "sem a capa de falha na tela")
            salvar_ppm(os.path.join(SAIDA, "janela.ppm"), dados, g.width, g.height)
            conferir(visto, "a página aparece (fundo %d, caixa %d, destaque %d de %d amostras; %d cores)"
                     % numeros)

            # The application id, as the window's class.
            classe = janela.get_wm_class()
            conferir(classe is not None and classe[0] == "com.quintavera.jogo", "classe da janela %r" % (classe,))

            # No context menu: a right click maps no new window (WebKit's menu would).
            def visiveis():
                n = 0
                for w in d.screen().root.query_tree().children:
                    try:
                        n += w.get_attributes().map_state == X.IsViewable
                    except Exception:
                        pass
                return n
            antes = visiveis()
            cx, cy = janela.translate_coords(d.screen().root, 0, 0).x, janela.translate_coords(d.screen().root, 0, 0).y
            xtest.fake_input(d, X.MotionNotify, x=-cx + g.width // 2, y=-cy + g.height // 2)
            xtest.fake_input(d, X.ButtonPress, 3)
            xtest.fake_input(d, X.ButtonRelease, 3)
            d.sync()
            time.sleep(1.0)
            conferir(visiveis() == antes, "sem menu de contexto no clique direito")
            d.send_event(d.screen().root, protocol.event.KeyPress(
                time=X.CurrentTime, root=d.screen().root, window=janela, same_screen=1, child=X.NONE,
                root_x=0, root_y=0, event_x=0, event_y=0, state=0, detail=d.keysym_to_keycode(0xff1b)))
            d.sync()

            # The web process dies: a short message, then the page again, the game alive.
            web = [p for p in descendentes(jogo.pid) if comando(p).startswith("WebKitWebProces")]
            conferir(len(web) == 1, "um processo web (%s)" % web)
            if web:
                os.kill(web[0], signal.SIGKILL)
                aviso = False
                limite = time.time() + 10
                while time.time() < limite and not aviso:
                    contagem, _ = cores(janela, g.width, g.height)
                    total = sum(contagem.values())
                    fundo = sum(n for c, n in contagem.items() if perto(c, FUNDO))
                    texto = sum(n for c, n in contagem.items() if perto(c, DESTAQUE, 60))
                    aviso = fundo > total * 0.9 and texto > 0 and not pagina_desenhada(contagem)[0]
                    time.sleep(0.05)
                conferir(aviso, "o aviso de página recarregada aparece")
                visto, _, _, numeros = esperar_pagina(janela, g, 30)
                conferir(visto and jogo.poll() is None, "a página volta depois da queda (%d, %d, %d de %d; %d cores)"
                         % numeros)

            # The real start screen, played: a career begins in the window.
            time.sleep(2.0)  # the reload's notice is gone
            comecar_carreira(d, janela, g, pasta)
            arrastar_na_escalacao(d, janela, g, pasta)
            partida_assistida(d, janela, g, pasta)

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
