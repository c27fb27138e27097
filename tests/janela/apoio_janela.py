"""Shared by the window test and the window's measurements: an Xvfb display, the game's
environment (its own data folder, loopback-only ranking), finding the window, pictures of
it and what they show, the user's input, and walks through the page (a career started,
the days advanced to the watched match).

Every wait polls its condition until a generous deadline: a busy machine makes a run
slower, never wrong."""
import os
import subprocess
import time

from Xlib import X
from Xlib.ext import xtest

# The page's dark green background, the start box and the yellow title.
FUNDO, CAIXA, DESTAQUE, FALHA = (0x0b, 0x26, 0x17), (0x0d, 0x3a, 0x20), (0xff, 0xd2, 0x4a), (0x5a, 0x1f, 0x1f)
# The start screen's club rows (their dividers), the chosen row and primary button, the
# text fields, the top bar (also a club row under the pointer), and the watched match's
# bench rows.
DIVISOR_DE_CLUBE, VERDE_CLARO, CAMPO, VERDE = (0x1b, 0x46, 0x30), (0x1c, 0x6b, 0x3a), (0x0a, 0x20, 0x14), (0x14, 0x53, 0x2d)
LINHA_DO_BANCO = (0x0d, 0x2a, 0x1a)
# The borders of the secondary buttons.
LINHA = (0x2b, 0x5f, 0x3f)
ESCAPE, ENTER = 0xff1b, 0xff0d

# Seconds: what the slowest step may take on a machine kept busy.
PRAZO = 60


def esperar(condicao, prazo=PRAZO, intervalo=0.1):
    """Asks `condicao` until it gives a true value or the deadline passes; its last value."""
    limite = time.monotonic() + prazo
    while True:
        valor = condicao()
        if valor or time.monotonic() >= limite:
            return valor
        time.sleep(intervalo)


def ambiente(pasta, tela):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["PRANCHETA_BOLA_DADOS"] = os.path.join(pasta, "dados")
    env["HOME"] = pasta
    env["XDG_RUNTIME_DIR"] = pasta
    env["XDG_CACHE_HOME"] = os.path.join(pasta, "cache")
    env["XDG_DATA_HOME"] = os.path.join(pasta, "data")
    # A caret that doesn't blink: a picture of a text field changes only when its text does.
    env["XDG_CONFIG_HOME"] = os.path.join(pasta, "config")
    os.makedirs(os.path.join(pasta, "config", "gtk-3.0"), exist_ok=True)
    with open(os.path.join(pasta, "config", "gtk-3.0", "settings.ini"), "w") as f:
        f.write("[Settings]\ngtk-cursor-blink=false\n")
    env["QUINTAVERA_API"] = "http://127.0.0.1:9"  # never reach a real service
    if tela is not None:
        env["DISPLAY"] = tela
    return env


def iniciar_xvfb():
    """Starts Xvfb on a display number it picks itself; returns (process, ":N")."""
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
    return xvfb, ":" + numero.decode().strip()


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


def cores(janela, largura, altura, passo=4):
    img = janela.get_image(0, 0, largura, altura, X.ZPixmap, 0xFFFFFFFF)
    dados = img.data
    contagem = {}
    # every `passo`-th pixel of every `passo`-th row (32 bits a pixel, BGRX)
    for y in range(0, altura, passo):
        base = y * largura * 4
        for x in range(0, largura, passo):
            i = base + x * 4
            cor = (dados[i + 2], dados[i + 1], dados[i])
            contagem[cor] = contagem.get(cor, 0) + 1
    return contagem, dados


def perto(c, alvo, tol=6):
    return all(abs(a - b) <= tol for a, b in zip(c, alvo))


def contraste(a, b):
    """The contrast of two colours, (L1 + 0.05) / (L2 + 0.05) of their relative luminances."""
    def luz(cor):
        r, g, b = ((v / 255) / 12.92 if v / 255 <= 0.03928 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in cor)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    claro, escuro = sorted((luz(a), luz(b)), reverse=True)
    return (claro + 0.05) / (escuro + 0.05)


def pagina_desenhada(contagem):
    """The start screen is on screen: mostly background, some start box, the title."""
    total = sum(contagem.values())
    n_fundo = sum(n for c, n in contagem.items() if perto(c, FUNDO))
    n_caixa = sum(n for c, n in contagem.items() if perto(c, CAIXA))
    n_destaque = sum(n for c, n in contagem.items() if perto(c, DESTAQUE, 30))
    return (n_fundo > total * 0.3 and n_caixa > total * 0.01 and n_destaque > 0 and len(contagem) > 3,
            (n_fundo, n_caixa, n_destaque, total, len(contagem)))


def descendentes(pid):
    """The process and every process below it, from /proc."""
    filhos = {}
    for nome in os.listdir("/proc"):
        if not nome.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % nome) as f:
                campos = f.read().rsplit(")", 1)[1].split()
            filhos.setdefault(int(campos[1]), []).append(int(nome))
        except OSError:
            pass
    todos, pilha = [], [pid]
    while pilha:
        p = pilha.pop()
        todos.append(p)
        pilha.extend(filhos.get(p, []))
    return todos


def comando(pid):
    try:
        with open("/proc/%d/comm" % pid) as f:
            return f.read().strip()
    except OSError:
        return ""


def cor_em(dados, largura, x, y):
    i = (y * largura + x) * 4
    return dados[i + 2], dados[i + 1], dados[i]


def _tabela(valor, tol):
    return bytes(1 if abs(v - valor) <= tol else 0 for v in range(256))


def linhas_da_cor(dados, largura, altura, cor, minimo, tol=2):
    """{y: [x, ...]} of the rows (from the top, `altura` of them) holding at least `minimo`
    pixels of the colour. Each channel is matched by a byte table, a row at a time."""
    tabelas = [_tabela(c, tol) for c in cor]
    achadas = {}
    n = largura * 4
    for y in range(altura):
        linha = dados[y * n:(y + 1) * n]
        # BGRX: red is the third byte of a pixel; a pixel that matches all three is a 1
        mascara = (int.from_bytes(linha[2::4].translate(tabelas[0]), "little")
                   & int.from_bytes(linha[1::4].translate(tabelas[1]), "little")
                   & int.from_bytes(linha[0::4].translate(tabelas[2]), "little"))
        if mascara.bit_count() >= minimo:
            achadas[y] = [x for x, b in enumerate(mascara.to_bytes(largura, "little")) if b]
    return achadas


def barra_do_jogo(dados, largura):
    """The game screen's top bar, in sight (no overlay's backdrop over it)."""
    return len(linhas_da_cor(dados, largura, 12, VERDE, largura * 8 // 10)) >= 6


def botao_de_avancar(dados, largura):
    """The middle of the yellow advance button at the bar's right end, or None."""
    amarelos = linhas_da_cor(dados, largura, 130, DESTAQUE, 20)
    faixa = [y for y in amarelos if y > 45]
    if not faixa:
        return None
    y = faixa[len(faixa) // 2]
    xs = set(amarelos[y])
    esquerda = direita = max(xs)
    while esquerda - 1 in xs:  # the active tab's yellow border stands left of it
        esquerda -= 1
    return (esquerda + direita) // 2, y


class Tela:
    """The game's window on the display: pictures of it, and the user's mouse and keys
    (XTest, as a real device would give them)."""

    def __init__(self, d, janela):
        self.d, self.janela = d, janela
        g = janela.get_geometry()
        self.largura, self.altura = g.width, g.height

    def foto(self):
        return self.janela.get_image(0, 0, self.largura, self.altura, X.ZPixmap, 0xFFFFFFFF).data

    def esperar_foto(self, condicao, prazo=PRAZO):
        """Pictures until `condicao(picture)` gives a true value; (its last value, the picture)."""
        ultima = [None]

        def olhar():
            ultima[0] = self.foto()
            return condicao(ultima[0])
        valor = esperar(olhar, prazo, 0.05)
        return valor, ultima[0]

    def dica(self):
        """A tooltip in sight: a window of its own, over the game's; its (x, y, width, height)
        on the screen, or None."""
        for w in self.d.screen().root.query_tree().children:
            try:
                if w.id != self.janela.id and w.get_attributes().map_state == X.IsViewable:
                    g = w.get_geometry()
                    return g.x, g.y, g.width, g.height
            except Exception:
                pass  # gone in between
        return None

    def mover(self, x, y):
        origem = self.janela.translate_coords(self.d.screen().root, 0, 0)
        xtest.fake_input(self.d, X.MotionNotify, x=x - origem.x, y=y - origem.y)
        self.d.sync()

    def botao(self, tipo, botao=1):
        xtest.fake_input(self.d, tipo, botao)
        self.d.sync()

    def clicar(self, x, y, botao=1):
        self.mover(x, y)
        self.botao(X.ButtonPress, botao)
        self.botao(X.ButtonRelease, botao)

    def tecla(self, keysym):
        codigo = self.d.keysym_to_keycode(keysym)
        xtest.fake_input(self.d, X.KeyPress, codigo)
        xtest.fake_input(self.d, X.KeyRelease, codigo)
        self.d.sync()


def divisores_de_clube(dados, largura, altura):
    return sorted(linhas_da_cor(dados, largura, altura, DIVISOR_DE_CLUBE, largura // 2))


def botao_primario(dados, largura, altura):
    """The middle of the start screen's enabled primary button: the lowest stretch of its
    green no wider than a button (the chosen club row, above it, is wider); or None."""
    verdes = {y: xs for y, xs in linhas_da_cor(dados, largura, altura, VERDE_CLARO, 100).items()
              if max(xs) - min(xs) < 400}
    if not verdes:
        return None
    fundo = [max(verdes)]
    while fundo[-1] - 1 in verdes:
        fundo.append(fundo[-1] - 1)
    meio = fundo[len(fundo) // 2]
    return sum(verdes[meio]) // len(verdes[meio]), meio


def comecar_carreira(tela, nome, conferir):
    """On the start screen: picks the strongest club of the first division, types the
    coach's name and starts the career; True once the game screen's top bar is up. Each step
    waits for the page to show it took the one before."""
    largura, altura = tela.largura, tela.altura
    # Each whole row of the club list ends on its divider: at the window's size at least 5.
    divisores, dados = tela.esperar_foto(lambda f: (lambda v: v if len(v) >= 5 else None)(
        divisores_de_clube(f, largura, altura)))
    if not conferir(divisores is not None, "a lista de clubes na tela inicial mostra ao menos 5 clubes"):
        return False
    linha = divisores[0] - 15
    tela.clicar(largura // 2, linha)
    escolhido, dados = tela.esperar_foto(lambda f: perto(cor_em(f, largura, largura // 2, linha), VERDE_CLARO))
    if not conferir(escolhido, "o clube clicado fica escolhido"):
        return False

    campos = sorted(linhas_da_cor(dados, largura, altura, CAMPO, largura // 2))
    if not conferir(bool(campos), "o campo do nome"):
        return False
    y = campos[len([c for c in campos if c < campos[0] + 40]) // 2]
    escrever(tela, largura // 2, y, nome)

    botao = botao_primario(dados, largura, altura)
    if not conferir(botao is not None, "o botão de começar"):
        return False
    tela.clicar(*botao)
    no_jogo, _ = tela.esperar_foto(lambda f: barra_do_jogo(f, largura))
    return conferir(no_jogo, "a carreira começa e a barra do jogo aparece")


def escrever(tela, x, y, texto):
    """Clicks into the text field at (x, y) and types, a letter at a time, each step waiting
    until the field shows it (the caret, then each letter): the page takes keys and clicks
    on queues of their own, so a click sent early would be handled before the last letters."""
    n = tela.largura * 4

    def campo(f):
        return f[(y - 8) * n:(y + 9) * n]
    antes = campo(tela.foto())
    tela.clicar(x, y)
    for letra in texto:
        tela.esperar_foto(lambda f: campo(f) != antes)
        antes = campo(tela.foto())
        tela.tecla(ord(letra))
    tela.esperar_foto(lambda f: campo(f) != antes)


def data_do_save(save):
    return os.path.getmtime(save) if os.path.exists(save) else 0


def avancar_ate_a_partida(tela, save, conferir, dias=4):
    """Advances days until one opens the user's match live, its bench in sight; a day without
    his match is counted, then skipped, continued and closed on the way. Gives the bench's
    rows and the save's time from before that day's advance, or None."""
    largura, altura = tela.largura, tela.altura
    for _ in range(dias):
        antes = data_do_save(save)
        alvo = botao_de_avancar(tela.foto(), largura)
        if not conferir(alvo is not None, "o botão de avançar para a partida"):
            return None
        tela.clicar(*alvo)

        # The watched match shows its bench; a counted day is saved, then drawn over the bar.
        def abriu(f):
            banco = linhas_da_cor(f, largura, altura, LINHA_DO_BANCO, 100)
            if len(banco) >= 20:
                return banco
            return "contado" if data_do_save(save) != antes and not barra_do_jogo(f, largura) else None
        dia, _ = tela.esperar_foto(abriu)
        if isinstance(dia, dict):
            return dia, antes
        if not conferir(dia == "contado", "o dia avança (para a partida ou contado)"):
            return None
        # Skip the count and continue to the result: keys of one queue, taken in order. The
        # result takes no key for a moment after it comes up, so its Escape is pressed again
        # until a picture shows it closed.
        for k in (ESCAPE, ENTER):
            tela.tecla(k)

        def fechou():
            tela.tecla(ESCAPE)
            aberto, _ = tela.esperar_foto(lambda f: barra_do_jogo(f, largura) and botao_de_avancar(f, largura), prazo=2)
            return aberto
        fechado = esperar(fechou)
        if not conferir(fechado, "o dia contado se fecha e o avançar volta"):
            return None
    conferir(False, "a partida assistida abre com o banco em %d dias" % dias)
    return None


def botoes_do_rodape(dados, largura, altura):
    """The middles of the live overlay's secondary buttons, left to right. Under the overlay's
    yellow frame, the buttons' top and bottom borders are the long rows of their colour; the
    row just above the bottom one crosses only their side borders."""
    amarelas = linhas_da_cor(dados, largura, altura, DESTAQUE, largura // 2)
    if not amarelas:
        return []
    topo = max(amarelas) - 60
    bordas = linhas_da_cor(dados[topo * largura * 4:], largura, 60, LINHA, 2)
    longas = sorted(y for y, xs in bordas.items() if len(xs) >= 300)
    if len(longas) < 2:
        return []
    meio = topo + (longas[-2] + longas[-1]) // 2
    xs = bordas.get(longas[-1] - 3, [])
    return [((a + b) // 2, meio) for a, b in zip(xs[0::2], xs[1::2])]
