#!/usr/bin/env python3
"""Window test of the real executable under Xvfb.

   teste_janela.py <quintavera executable> <folder for the screenshot>

Checks: without a display the program says "falha ao iniciar a janela: ..." and
exits 101; under Xvfb the window "Quintavera" opens at 1100 x 800 with a
minimum of 1024 x 768, shows the page (its colours on screen, not blank), and
closing it ends the program with exit code 0. On the real start screen a club is
picked, a name typed and a career started: the game screen's top bar comes up, and its
save button writes that career (with the typed name) to the data folder. On the line-up
tab the formation list opens with a click, its lines and its chosen line readable; the
goalkeeper is dragged to another cell and saved there, and while he is held still no
tooltip covers the pitch. Then the advance button opens the user's match live, the match
plays on its bench, and the skip ends it on the round's result, with the day saved.

The game runs as a player gets it (its own rendering mode). Every check waits for what it
looks for (a picture of the window, the window itself or the save) until a deadline of a
minute, and every step of the play waits for the page to show it took the one before: a
busy machine makes the run slower, never red. The one check of something that must not come
(a tooltip in the drag) waits for it a few times GTK's own delay: there a busy machine could
only miss it.
"""
import json
import os
import signal
import subprocess
import sys
import tempfile

from Xlib import X, display, protocol

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from apoio_janela import (CAIXA, DESTAQUE, ESCAPE, FALHA, FUNDO, LINHA_DO_BANCO, PRAZO, VERDE, VERDE_CLARO,  # noqa: E402
                          Tela, ambiente, avancar_ate_a_partida, barra_do_jogo, comando, comecar_carreira,
                          contraste, cor_em, cores, data_do_save, descendentes, divisores_de_clube, esperar,
                          iniciar_xvfb, linhas_da_cor, pagina_desenhada, perto, procurar_janela)

falhas = []


def conferir(condicao, texto):
    print(("ok    " if condicao else "FALHA ") + texto, flush=True)
    if not condicao:
        falhas.append(texto)
    return condicao


def salvar_ppm(caminho, dados, largura, altura):
    with open(caminho, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (largura, altura))
        linha = bytearray(largura * altura * 3)
        linha[0::3], linha[1::3], linha[2::3] = dados[2::4], dados[1::4], dados[0::4]
        f.write(linha)


def ler_save(save):
    try:
        with open(save, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def sem_menu_de_contexto(tela, visiveis):
    """A right click maps no new window (WebKit's menu would). The pointer then goes onto a
    club row: once the row shows it is under the pointer, the click before was handled (and
    a menu would have held the pointer). The page drops a move that comes while it answers
    the right click, so the pointer keeps moving a pixel to and fro until the row shows it."""
    largura, altura = tela.largura, tela.altura
    divisores, _ = tela.esperar_foto(lambda f: (lambda v: v if v else None)(divisores_de_clube(f, largura, altura)))
    if not conferir(divisores is not None, "a lista de clubes antes do clique direito"):
        return
    antes = visiveis()
    tela.clicar(largura // 2, altura // 2, botao=3)
    x, y = largura // 2, divisores[0] - 15
    vez = [0]

    def sob_o_ponteiro():
        vez[0] += 1
        tela.mover(x + vez[0] % 2, y)
        return all(perto(cor_em(tela.foto(), largura, x + dx, y), VERDE) for dx in (0, 1))
    mostrou = esperar(sob_o_ponteiro, intervalo=0.2)
    conferir(mostrou and visiveis() == antes, "sem menu de contexto no clique direito (%d janelas visíveis, %d antes)"
             % (visiveis(), antes))


def carreira_na_janela(tela, pasta):
    """Starts a career on the real start screen and reads it back from the save that the
    game screen's save button writes."""
    if not comecar_carreira(tela, "zeca", conferir):
        return False
    largura = tela.largura
    dados = tela.foto()
    salvar_ppm(os.path.join(SAIDA, "janela-jogo.ppm"), dados, largura, tela.altura)
    # The save button stands just left of the yellow advance button at the bar's right end.
    amarelos = linhas_da_cor(dados, largura, 130, DESTAQUE, 20)
    faixa = [y for y in amarelos if y > 45]
    if not conferir(bool(faixa), "o botão de avançar"):
        return False
    y = min(faixa) + 3  # above the button's text
    xs = set(amarelos.get(y, []))
    esquerda = max(xs) if xs else 40
    while esquerda - 1 in xs:  # the run of yellow that ends at the bar's right end
        esquerda -= 1
    tela.clicar(esquerda - 36, y + 15)
    save = os.path.join(pasta, "dados", "save.json")
    carreira = esperar(lambda: ler_save(save))
    return conferir(carreira is not None and carreira.get("tecnico") == "zeca",
                    "o salvar da tela do jogo grava a carreira começada na janela (técnico %r)"
                    % (carreira and carreira.get("tecnico"),))


def campinho(dados, largura, altura):
    """The line-up's pitch: rows mostly of its gradient (#15532e to #114226), below the top bar
    and the tab bar (greens of their own); {y: [x, ...]} every other pixel, or None."""
    linhas = {}
    for y in range(120, altura - 30, 2):
        xs = []
        for x in range(0, largura, 2):
            r, v, b = cor_em(dados, largura, x, y)
            if 0x0f <= r <= 0x18 and 0x40 <= v <= 0x56 and 0x24 <= b <= 0x30:
                xs.append(x)
        if len(xs) >= 100:
            linhas[y] = xs
    return linhas if len(linhas) > 50 else None


# A player box at rest.
CAIXA_DO_JOGADOR = (0x0c, 0x24, 0x17)
# Seconds: GTK brings up a tooltip this long after the pointer stops.
DEMORA_DA_DICA = 0.5


def retangulo_preto(dados, largura, altura, topo, esquerda, direita):
    """The rows from the pitch's top down holding black across the pitch's columns (the page
    has none there): the game window's picture shows a tooltip over it so."""
    linhas = linhas_da_cor(dados[topo * largura * 4:], largura, altura - topo, (0, 0, 0), 20, tol=4)
    pretas = sorted(topo + y for y, xs in linhas.items() if sum(esquerda <= x <= direita for x in xs) >= 20)
    return pretas if len(pretas) >= 8 else None


def lista_aberta_na_escalacao(tela):
    """Opens the line-up tab (key 2) and its formation list with a click, as a player does:
    the open list is the toolkit's own menu, a window of its own over the game's, which the
    page's style sheet does not reach. Its lines and its chosen line must read at 4.5:1 at
    least; Escape closes it, and a click beside the list gives the keys back to the page."""
    largura, altura = tela.largura, tela.altura
    tela.tecla(ord("2"))

    # The tab drawn from its load: the pitch with its players' boxes (whose colour is near
    # the page's background: counted inside the pitch only).
    def com_jogadores(f):
        linhas = campinho(f, largura, altura)
        if not linhas:
            return None
        esquerda = min(min(xs) for xs in linhas.values()) + 4
        direita = max(max(xs) for xs in linhas.values()) - 4
        caixas = linhas_da_cor(f, largura, altura, CAIXA_DO_JOGADOR, 20)
        dentro = [y for y, xs in caixas.items()
                  if min(linhas) < y < max(linhas) and sum(esquerda <= x <= direita for x in xs) >= 20]
        return linhas if len(dentro) >= 8 else None
    linhas, dados = tela.esperar_foto(com_jogadores)
    if not conferir(linhas is not None, "o campinho da escalação aparece com os jogadores"):
        return
    # The list stands in the row just above the pitch beside its label: of the things
    # there, apart by the row's gaps, the one with a box filled in.
    topo = min(linhas)
    faixa = range(topo - 34, topo - 10)
    colunas = {}
    for y in faixa:
        for x in range(0, largura // 2):
            if not perto(cor_em(dados, largura, x, y), FUNDO):
                colunas.setdefault(x, []).append(y)
    pedacos = []
    for x in sorted(colunas):
        if pedacos and x - pedacos[-1][-1] <= 4:
            pedacos[-1].append(x)
        else:
            pedacos.append([x])
    if not conferir(bool(pedacos), "a linha da formação acima do campinho"):
        return
    lista = max(pedacos, key=lambda xs: sum(len(colunas[x]) for x in xs))
    ys = sorted({y for x in lista for y in colunas[x]})
    meio = ((lista[0] + lista[-1]) // 2, (ys[0] + ys[-1]) // 2)
    raiz = tela.d.screen().root
    geometria = raiz.get_geometry()

    def pixels_em(x, y, w, h):
        img = raiz.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
        return [[(img[(j * w + i) * 4 + 2], img[(j * w + i) * 4 + 1], img[(j * w + i) * 4]) for i in range(w)]
                for j in range(h)]
    antes = pixels_em(0, 0, geometria.width, geometria.height)
    tela.clicar(*meio)
    menu = esperar(tela.dica)
    if not conferir(menu is not None, "a lista da formação abre"):
        return
    x, y, w, h = menu

    debaixo = [linha[x:x + w] for linha in antes[y:y + h]]
    anterior = [None]

    def menu_desenhado():
        """The menu's pixels once it is drawn and holds still: a menu just mapped on a busy
        machine still shows what lay under it."""
        linhas = pixels_em(x, y, w, h)
        firme = linhas != debaixo and linhas == anterior[0]
        anterior[0] = linhas
        return linhas if firme else None
    pixels = esperar(menu_desenhado)
    if not conferir(pixels is not None, "a lista da formação aberta se desenha"):
        return

    def leitura(linhas_do_menu):
        """The colour most of the lines take, and the pixel that stands out most from it."""
        contagem = {}
        for linha in linhas_do_menu:
            for c in linha:
                contagem[c] = contagem.get(c, 0) + 1
        fundo = max(contagem, key=contagem.get)
        texto = max(contagem, key=lambda c: contraste(fundo, c))
        return fundo, texto, contraste(fundo, texto)
    # The chosen line: the rows of another colour than the menu's across most of its width.
    fundo, _, _ = leitura(pixels)
    escolhida = [linha for linha in pixels if sum(c != fundo for c in linha) > w * 0.8]
    fundo, texto, k = leitura([linha for linha in pixels if linha not in escolhida])
    fundo_e, texto_e, k_e = leitura(escolhida) if escolhida else (None, None, 0)
    tela.tecla(ESCAPE)
    conferir(esperar(lambda: tela.dica() is None), "Escape fecha a lista da formação")
    tela.clicar(largura - 40, ys[0])
    conferir(k >= 4.5, "as linhas da lista aberta se leem: %r sobre %r, %.2f:1" % (texto, fundo, k))
    conferir(k_e >= 4.5, "a linha escolhida da lista aberta se lê: %r sobre %r, %.2f:1" % (texto_e, fundo_e, k_e))


def arrastar_na_escalacao(tela, pasta):
    """Opens the line-up tab (key 2), drags the goalkeeper towards the right wing and reads
    the drawn slot back from the save that the move writes. Each step of the drag waits for
    the page to show it: the keeper under the pointer, the pitch's grid, the keeper in another
    cell; the save after the release.

    Held still in the drag, the pointer rests on the keeper's box, whose title the window
    would bring up as a tooltip over the pitch (seen as a black rectangle in the window's
    picture) and leave there until the pointer moved on. The test waits for one, three
    stops a pixel apart, four times GTK's delay each: none may come."""
    largura, altura = tela.largura, tela.altura
    tela.tecla(ord("2"))

    # The pitch, and the goalkeeper of a 4-4-2 at 6 + 0.04 x 82 % from its bottom, in the middle.
    def com_goleiro(f):
        linhas = campinho(f, largura, altura)
        if not linhas:
            return None
        topo, fundo = min(linhas), max(linhas)
        # the edges most rows share: a pixel of text beside the pitch (the green of "banco"
        # smoothed over its row) may fall in the grass's range
        esquerda = sorted(min(xs) for xs in linhas.values())[len(linhas) // 2]
        direita = sorted(max(xs) for xs in linhas.values())[len(linhas) // 2]
        x0, y0 = esquerda + (direita - esquerda) // 2, fundo - int((fundo - topo) * 0.0928)
        return (topo, fundo, esquerda, direita, x0, y0) if perto(cor_em(f, largura, x0, y0), CAIXA_DO_JOGADOR) else None
    achado, dados = tela.esperar_foto(com_goleiro)
    if not conferir(achado is not None, "o campinho da escalação aparece com o goleiro"):
        return
    salvar_ppm(os.path.join(SAIDA, "janela-escalacao.ppm"), dados, largura, altura)
    topo, fundo, esquerda, direita, x0, y0 = achado
    x1, y1 = esquerda + int((direita - esquerda) * 0.92), fundo - int((fundo - topo) * 0.3)

    tela.mover(x0, y0)
    sob, _ = tela.esperar_foto(lambda f: perto(cor_em(f, largura, x0, y0), VERDE_CLARO))
    if not conferir(sob, "o goleiro fica sob o ponteiro"):
        return
    # Past the drag's threshold the pitch shows its grid (its cells' borders light up
    # across the pitch, far from the keeper).
    grade = slice((topo + 10) * largura * 4, (topo + 11) * largura * 4)
    antes = tela.foto()[grade]
    tela.botao(X.ButtonPress)
    # The pointer travels as a hand moves it, two pixels at a time, the window looked at
    # between steps (steps sent at once would reach the page as one).
    for passo in range(1, 7):
        tela.mover(x0 + 2 * passo, y0 - (2 * passo) // 3)
        tela.foto()
    arrastando, dados = tela.esperar_foto(lambda f: f[grade] != antes)
    salvar_ppm(os.path.join(SAIDA, "janela-arrastando.ppm"), dados, largura, altura)
    conferir(arrastando, "o arrasto mostra a grade do campinho")

    def coberto(f):
        return tela.dica() or retangulo_preto(f, largura, altura, topo, esquerda, direita)
    for parada, dx in enumerate((12, 13, 12)):
        if parada:
            tela.mover(x0 + dx, y0 - 4)
        visto, dados = tela.esperar_foto(coberto, prazo=4 * DEMORA_DA_DICA)
        if visto:
            break
    salvar_ppm(os.path.join(SAIDA, "janela-arrastando-parado.ppm"), dados, largura, altura)
    janela, pretas = tela.dica(), retangulo_preto(dados, largura, altura, topo, esquerda, direita)
    conferir(not visto, "parado no arrasto, nenhum título cobre o campinho (%s; %s)"
             % ("uma janela em %d, %d de %d x %d" % janela if janela else "nenhuma outra janela",
                "preto nas linhas %d a %d" % (pretas[0], pretas[-1]) if pretas else "nada preto"))

    # The yellow upright lines in the goal's band: the keeper's box and the cell lit under
    # it. Towards the right wing the keeper keeps to the goal's cells; the lines move once
    # he takes another.
    def em_pe(f):
        linhas = linhas_da_cor(f[(y0 - 40) * largura * 4:], largura, fundo - y0 + 38, DESTAQUE, 2, tol=30)
        contagem = {}
        for xs in linhas.values():
            for x in xs:
                contagem[x] = contagem.get(x, 0) + 1
        return sorted(x for x, n in contagem.items() if n >= 8)
    na_meta = em_pe(tela.foto())
    tela.mover(x1, y1)
    outra, dados = tela.esperar_foto(lambda f: em_pe(f) != na_meta)
    conferir(outra, "o goleiro arrastado muda de casinha na tela")
    tela.botao(X.ButtonRelease)

    save = os.path.join(pasta, "dados", "save.json")
    tatica = esperar(lambda: ((ler_save(save) or {}).get("tatica") or {}).get("posicoes") and ler_save(save)["tatica"])
    posicoes = (tatica or {}).get("posicoes") or []
    salvar_ppm(os.path.join(SAIDA, "janela-arrastada.ppm"), tela.foto(), largura, altura)
    conferir(len(posicoes) == 11 and posicoes[0] == [0.04, 0.2] and tatica.get("posicoes_da_formacao") == "4-4-2",
             "o goleiro arrastado na janela fica em gol, meia-direita, no save (%r)" % (posicoes[:1],))


def partida_assistida(tela, pasta):
    """Advances to the user's match: the live overlay opens with its bench, its clock runs,
    and Escape skips to the whistle, the save and the round's result."""
    largura, altura = tela.largura, tela.altura
    save = os.path.join(pasta, "dados", "save.json")
    aberta = avancar_ate_a_partida(tela, save, conferir)
    if aberta is None:
        return
    banco, antes = aberta
    conferir(True, "a partida assistida abre com o banco (%d linhas)" % len(banco))
    topo = tela.foto()
    salvar_ppm(os.path.join(SAIDA, "janela-partida.ppm"), topo, largura, altura)
    # The clock and the progress bar above the bench.
    cabecalho = max(0, min(banco) - 60) * largura * 4
    mudou, _ = tela.esperar_foto(lambda f: f[:cabecalho] != topo[:cabecalho])
    conferir(mudou, "o relógio da partida anda na janela")
    conferir(data_do_save(save) == antes, "nada é salvo com a partida aberta")
    tela.tecla(ESCAPE)

    # The result: the bench gone, the top bar behind a backdrop again, the result's box.
    def resultado(f):
        caixa = linhas_da_cor(f, largura, altura, CAIXA, 300)
        banco = linhas_da_cor(f, largura, altura, LINHA_DO_BANCO, 100)
        return len(caixa) >= 30 and len(banco) < 5 and not barra_do_jogo(f, largura)
    visto, dados = tela.esperar_foto(resultado)
    salvar_ppm(os.path.join(SAIDA, "janela-resultado.ppm"), dados, largura, altura)
    conferir(visto, "pular encerra a partida e abre o resultado da rodada")
    conferir(esperar(lambda: data_do_save(save) > antes), "o dia da partida é salvo")
    tela.tecla(ESCAPE)


def esperar_pagina(janela, g, prazo=PRAZO):
    ultima = []

    def olhar():
        ultima[:] = [cores(janela, g.width, g.height)]
        return pagina_desenhada(ultima[0][0])[0]
    visto = esperar(olhar, prazo, 0.2)
    contagem, dados = ultima[0]
    return visto, contagem, dados, pagina_desenhada(contagem)[1]


def principal():
    # WebKit's processes end a moment after the game and may still write to its folder.
    with tempfile.TemporaryDirectory(prefix="qv-janela-", ignore_cleanup_errors=True) as pasta:
        # 1. No display: the start fails with the message and exit code 101.
        r = subprocess.run([EXE], env=ambiente(pasta, None), capture_output=True, text=True, timeout=2 * PRAZO)
        conferir(r.returncode == 101, "sem tela: código de saída 101 (veio %d)" % r.returncode)
        conferir(r.stderr.startswith("falha ao iniciar a janela: "), "sem tela: mensagem %r" % r.stderr.strip())

        # 2. Under Xvfb (a free display number chosen by Xvfb itself).
        xvfb, tela_x = iniciar_xvfb()
        jogo = None
        try:
            d = display.Display(tela_x)
            jogo = subprocess.Popen([EXE], env=ambiente(pasta, tela_x),
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            janela = esperar(lambda: procurar_janela(d, "Quintavera") or jogo.poll() is not None, intervalo=0.2)
            if not conferir(not isinstance(janela, bool), "a janela \"Quintavera\" abriu"):
                return
            g = janela.get_geometry()
            conferir((g.width, g.height) == (1100, 800), "tamanho 1100 x 800 (veio %d x %d)" % (g.width, g.height))
            dicas = janela.get_wm_normal_hints()
            conferir(dicas is not None and (dicas.min_width, dicas.min_height) == (1024, 768),
                     "mínimo 1024 x 768 (veio %s)" % (dicas and (dicas.min_width, dicas.min_height),))

            icone = janela.get_full_property(d.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
            conferir(icone is not None and list(icone.value[:2]) == [64, 64], "ícone 64 x 64 da janela")

            # The page: dark green background, the start box and the yellow title.
            visto, contagem, dados, numeros = esperar_pagina(janela, g)
            # the failure overlay's red would mean the bridge was missing or the page broke
            n_falha = sum(n for c, n in contagem.items() if perto(c, FALHA))
            conferir(n_falha == 0, "sem a capa de falha na tela")
            salvar_ppm(os.path.join(SAIDA, "janela.ppm"), dados, g.width, g.height)
            conferir(visto, "a página aparece (fundo %d, caixa %d, destaque %d de %d amostras; %d cores)"
                     % numeros)

            # The application id, as the window's class.
            classe = janela.get_wm_class()
            conferir(classe is not None and classe[0] == "com.quintavera.jogo", "classe da janela %r" % (classe,))

            def visiveis():
                n = 0
                for w in d.screen().root.query_tree().children:
                    try:
                        n += w.get_attributes().map_state == X.IsViewable
                    except Exception:
                        pass
                return n
            tela = Tela(d, janela)
            sem_menu_de_contexto(tela, visiveis)

            # The web process dies: a short message, then the page again, the game alive.
            web = [p for p in descendentes(jogo.pid) if comando(p).startswith("WebKitWebProces")]
            conferir(len(web) == 1, "um processo web (%s)" % web)
            if web:
                os.kill(web[0], signal.SIGKILL)

                def aviso():
                    contagem, _ = cores(janela, g.width, g.height, passo=8)
                    total = sum(contagem.values())
                    fundo = sum(n for c, n in contagem.items() if perto(c, FUNDO))
                    texto = sum(n for c, n in contagem.items() if perto(c, DESTAQUE, 60))
                    return fundo > total * 0.9 and texto > 0 and not pagina_desenhada(contagem)[0]
                conferir(esperar(aviso, intervalo=0.02), "o aviso de página recarregada aparece")
                # The notice covers the whole page: the page in sight means the notice is gone.
                visto, _, _, numeros = esperar_pagina(janela, g)
                conferir(visto and jogo.poll() is None, "a página volta depois da queda (%d, %d, %d de %d; %d cores)"
                         % numeros)

            # The real start screen, played: a career begins in the window.
            if carreira_na_janela(tela, pasta):
                lista_aberta_na_escalacao(tela)
                arrastar_na_escalacao(tela, pasta)
                partida_assistida(tela, pasta)

            # 3. Closing the window, as the title bar's close button does.
            apagar = d.intern_atom("WM_DELETE_WINDOW")
            protocolos = d.intern_atom("WM_PROTOCOLS")
            ev = protocol.event.ClientMessage(window=janela, client_type=protocolos,
                                              data=(32, [apagar, X.CurrentTime, 0, 0, 0]))
            janela.send_event(ev)
            d.flush()
            try:
                codigo = jogo.wait(timeout=PRAZO)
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


EXE = sys.argv[1]
SAIDA = sys.argv[2] if len(sys.argv) > 2 else "."
principal()
print("%d passed, %d failed" % (0 if falhas else 1, 1 if falhas else 0))
sys.exit(1 if falhas else 0)
