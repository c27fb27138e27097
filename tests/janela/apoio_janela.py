"""Shared by the window test and the start-up measurement: an Xvfb display, the game's
environment (its own data folder, loopback-only ranking), finding the window and
telling when the page is drawn."""
import os
import subprocess

from Xlib import X

# The page's dark green background, the start box and the yellow title.
FUNDO, CAIXA, DESTAQUE, FALHA = (0x0b, 0x26, 0x17), (0x0d, 0x3a, 0x20), (0xff, 0xd2, 0x4a), (0x5a, 0x1f, 0x1f)


def ambiente(pasta, tela):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["PRANCHETA_BOLA_DADOS"] = os.path.join(pasta, "dados")
    env["HOME"] = pasta
    env["XDG_RUNTIME_DIR"] = pasta
    env["XDG_CACHE_HOME"] = os.path.join(pasta, "cache")
    env["XDG_DATA_HOME"] = os.path.join(pasta, "data")
    env["QUINTAVERA_API"] = "http://127.0.0.1:9"  # never reach a real service
    env["WEBKIT_DISABLE_COMPOSITING_MODE"] = "1"
    env["LIBGL_ALWAYS_SOFTWARE"] = "1"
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
