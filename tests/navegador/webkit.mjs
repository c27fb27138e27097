// The page in the window's own engine, WebKitGTK: its MiniBrowser under an Xvfb of its own,
// driven through WebKitWebDriver, against the test server. Chromium paints some controls
// from the style sheet where WebKitGTK paints them from the toolkit, so a look is judged
// here too, on the pixels the engine draws.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { inflateSync } from "node:zlib";
import { Builder, By } from "selenium-webdriver";
import { esperarAte } from "./ambiente.mjs";
import { iniciarServidor } from "./servidor.mjs";

const SERVIDOR = process.env.QV_SERVIDOR;
const DRIVER = process.env.QV_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const MINIBROWSER = process.env.QV_MINIBROWSER;

// Xvfb on a display number it picks itself, told on the pipe it is handed.
async function iniciarXvfb() {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const tela = await new Promise((resolve, reject) => {
    let lido = "";
    xvfb.stdio[3].on("data", (d) => {
      lido += d;
      if (lido.includes("\n")) resolve(":" + lido.trim());
    });
    xvfb.on("exit", (c) => reject(new Error("Xvfb saiu com " + c)));
  });
  return { xvfb, tela };
}

const portaLivre = () => new Promise((resolve, reject) => {
  const s = createServer();
  s.on("error", reject);
  s.listen(0, "127.0.0.1", () => {
    const { port } = s.address();
    s.close(() => resolve(port));
  });
});

// The driver on a free port, once it answers; a port taken meanwhile by another program
// makes it exit, and another port is tried.
async function iniciarDriver(env) {
  for (let tentativa = 0; ; tentativa++) {
    const porta = await portaLivre();
    const driver = spawn(DRIVER, ["--host=127.0.0.1", "--port=" + porta], { env, stdio: ["ignore", "ignore", "inherit"] });
    let saiu = false;
    driver.on("exit", () => { saiu = true; });
    const url = `http://127.0.0.1:${porta}`;
    await esperarAte(async () => saiu || await fetch(url + "/status").then((r) => r.ok, () => false), "o WebKitWebDriver");
    if (!saiu) return { driver, url };
    assert.ok(tentativa < 5, "o WebKitWebDriver não abre porta");
  }
}

// The MiniBrowser at the test server's page with the bridge, with its own home and data
// folders. Answers a page with Playwright's `evaluate` (a function and its argument, or an
// expression; a promise is awaited), so that the shared waits of ambiente.mjs serve it,
// `foto()`, the picture of its viewport as { largura, altura, rgb(x, y) }, `teclar(...teclas)`,
// `clicar(seletor)` and `clicarNoPonto(x, y)`.
export async function abrirWebKit(prefixo) {
  assert.ok(SERVIDOR, "QV_SERVIDOR deve apontar para o servidor_de_teste");
  assert.ok(MINIBROWSER, "QV_MINIBROWSER deve apontar para o MiniBrowser do WebKitGTK");
  const pasta = mkdtempSync(join(tmpdir(), prefixo));
  const processos = [];
  let sessao = null;
  const fechar = async () => {
    if (sessao) await sessao.quit().catch(() => {});
    for (const p of processos.reverse()) p.kill();
    rmSync(pasta, { recursive: true, force: true });
  };
  try {
    const { servidor, base } = await iniciarServidor(SERVIDOR, pasta);
    processos.push(servidor);
    const { xvfb, tela } = await iniciarXvfb();
    processos.push(xvfb);
    const env = { ...process.env, DISPLAY: tela, HOME: pasta, XDG_RUNTIME_DIR: pasta, XDG_CACHE_HOME: join(pasta, "cache"),
      XDG_DATA_HOME: join(pasta, "data"), XDG_CONFIG_HOME: join(pasta, "config") };
    delete env.WAYLAND_DISPLAY;
    const { driver, url } = await iniciarDriver(env);
    processos.push(driver);
    sessao = await new Builder().usingServer(url).withCapabilities({
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: MINIBROWSER, args: ["--automation"] },
    }).build();
    await sessao.get(base + "/__com_ponte.html");
  } catch (erro) {
    await fechar();
    throw erro;
  }
  const evaluate = async (f, arg) => {
    const corpo = typeof f === "function" ? `(${f.toString()})(arguments[0])` : `(${f})`;
    const r = await sessao.executeAsyncScript(`const fim = arguments[arguments.length - 1];
      Promise.resolve().then(() => ${corpo}).then((v) => fim({ v }), (e) => fim({ erro: String(e && e.stack || e) }));`, arg);
    if (r.erro !== undefined) throw new Error("na página: " + r.erro);
    return r.v;
  };
  // The window sized so that its page gets the size asked: the browser's own bar above it
  // takes the difference.
  const tamanhoDaPagina = async (largura, altura) => {
    for (let i = 0; i < 3; i++) {
      const [l, a] = await evaluate(() => [innerWidth, innerHeight]);
      if (l === largura && a === altura) return;
      const r = await sessao.manage().window().getRect();
      await sessao.manage().window().setRect({ width: r.width + largura - l, height: r.height + altura - a });
    }
    assert.deepEqual(await evaluate(() => [innerWidth, innerHeight]), [largura, altura], "o tamanho da página");
  };
  const foto = async () => lerPng(Buffer.from(await sessao.takeScreenshot(), "base64"));
  // Keys as the player presses them, into the element that has the focus: events the engine
  // deals with as its own, default actions and all, as no script's event can be.
  const teclar = async (...teclas) => {
    for (const tecla of teclas) await sessao.actions().sendKeys(tecla).perform();
  };
  // A click on the element as the driver gives it: on a list's line, the pick the pointer
  // makes in the open list (the focus is left where it was).
  const clicar = (seletor) => sessao.findElement(By.css(seletor)).click();
  // A click of the pointer at a point of the page, as the player's mouse gives it.
  const clicarNoPonto = (x, y) => sessao.actions({ async: true })
    .move({ x: Math.round(x), y: Math.round(y), origin: "viewport" }).press().release().perform();
  return { pagina: { evaluate }, tamanhoDaPagina, foto, teclar, clicar, clicarNoPonto, fechar };
}

// A PNG of 8-bit RGB or RGBA without interlace, as the driver's screenshots are.
export function lerPng(png) {
  assert.equal(png.toString("latin1", 1, 4), "PNG");
  let [largura, altura, canais] = [0, 0, 0];
  const dados = [];
  for (let i = 8; i < png.length;) {
    const tamanho = png.readUInt32BE(i);
    const tipo = png.toString("latin1", i + 4, i + 8);
    const corpo = png.subarray(i + 8, i + 8 + tamanho);
    if (tipo === "IHDR") {
      [largura, altura] = [corpo.readUInt32BE(0), corpo.readUInt32BE(4)];
      assert.equal(corpo[8], 8, "PNG de 8 bits");
      assert.equal(corpo[12], 0, "PNG sem entrelaçamento");
      canais = { 2: 3, 6: 4 }[corpo[9]];
      assert.ok(canais, "PNG RGB ou RGBA");
    } else if (tipo === "IDAT") dados.push(corpo);
    i += 12 + tamanho;
  }
  const cru = inflateSync(Buffer.concat(dados));
  const passo = largura * canais;
  const px = Buffer.alloc(passo * altura);
  for (let y = 0; y < altura; y++) {
    const filtro = cru[y * (passo + 1)];
    const linha = cru.subarray(y * (passo + 1) + 1, (y + 1) * (passo + 1));
    for (let x = 0; x < passo; x++) {
      const a = x >= canais ? px[y * passo + x - canais] : 0;
      const b = y > 0 ? px[(y - 1) * passo + x] : 0;
      const c = x >= canais && y > 0 ? px[(y - 1) * passo + x - canais] : 0;
      const p = a + b - c;
      const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
      const preditor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filtro];
      px[y * passo + x] = (linha[x] + preditor) & 0xff;
    }
  }
  const rgb = (x, y) => {
    const i = y * passo + x * canais;
    return [px[i], px[i + 1], px[i + 2]];
  };
  return { largura, altura, rgb };
}

// The contrast of two colours, (L1 + 0.05) / (L2 + 0.05) of their relative luminances.
export function contraste(a, b) {
  const luz = (cor) => {
    const [r, g, bl] = cor.map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [l1, l2] = [luz(a), luz(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}
