// Every list of the page as the window's engine draws it, closed, at the window's own size
// and at its minimum: its text read against its box on the pixels, and on the colours the
// engine says it gives them, at a contrast of 4.5:1 at least. Chromium paints a list from
// the style sheet; WebKitGTK kept its toolkit's light grey under the game's light text.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { TAMANHOS, TELAS_COM_CAMPOS, abrirTelaComCampos, esperarAte, rodapesDaFichaQueFalham } from "./ambiente.mjs";
import { abrirWebKit, contraste } from "./webkit.mjs";

let webkit;

before(async () => {
  webkit = await abrirWebKit("qv-webkit-");
  await webkit.pagina.evaluate(async () => {
    entrarNoJogo(await chamar("novo_jogo", { opts: { tecnico: "Ana", clube: 0, seed: 7 } }));
  });
});

after(async () => {
  if (webkit) await webkit.fechar();
});

// The lists the player can see on the screen (none under an overlay), brought into view
// one by one (the caller takes its picture between, once the engine has drawn the scroll):
// the box inside its border, where its chosen line's text stands, and the colours of both
// as the engine computes them.
async function listaNaTela(indice) {
  const visivel = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  const listas = [...document.querySelectorAll("select")].filter(visivel);
  if (document.activeElement) document.activeElement.blur();
  for (; indice < listas.length; indice++) {
    const e = listas[indice];
    e.scrollIntoView({ block: "nearest", inline: "nearest" });
    await new Promise((pronto) => requestAnimationFrame(() => requestAnimationFrame(pronto)));
    const r = e.getBoundingClientRect();
    if (e.contains(document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2))) break;
  }
  if (indice >= listas.length) return null;
  const e = listas[indice];
  const c = getComputedStyle(e);
  const px = (v) => parseFloat(v) || 0;
  const r = e.getBoundingClientRect();
  const borda = { esq: px(c.borderLeftWidth), dir: px(c.borderRightWidth),
    topo: px(c.borderTopWidth), base: px(c.borderBottomWidth) };
  const texto = e.selectedOptions[0] ? e.selectedOptions[0].text : "";
  const cor = (v) => v.match(/[\d.]+/g).slice(0, 3).map(Number);
  return {
    indice,
    id: e.id,
    texto,
    caixa: { esq: r.left + borda.esq, dir: r.right - borda.dir, topo: r.top + borda.topo, base: r.bottom - borda.base },
    fundo: cor(c.backgroundColor),
    cor: cor(c.color),
  };
}

// The list's text made invisible, or seen again, once the engine has drawn it.
async function letrasVisiveis([indice, visiveis]) {
  const e = [...document.querySelectorAll("select")].filter((l) => l.getClientRects().length > 0)[indice];
  e.style.color = visiveis ? "" : "transparent";
  await new Promise((pronto) => requestAnimationFrame(() => requestAnimationFrame(pronto)));
}

// On the two pictures, with the text and without: the box's colour is the one most of its
// inside takes without the text (a pixel in from its border, where the focus ring would
// be); the letters are the pixels of that colour that the text changes, whatever else the
// engine draws in the box (its arrow, which may shift its shade with the text's colour);
// the text's colour is the one of them that stands out most from
// the box (the edges of letters blend into it and only lower the figure).
function lerNasFotos(comTexto, semTexto, lista) {
  const dentro = (a, b, limite) => [Math.max(0, Math.ceil(a)), Math.min(limite, Math.floor(b))];
  const [x0, x1] = dentro(lista.caixa.esq + 1, lista.caixa.dir - 1, semTexto.largura);
  const [y0, y1] = dentro(lista.caixa.topo + 1, lista.caixa.base - 1, semTexto.altura);
  const contagem = new Map();
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const k = semTexto.rgb(x, y).join(",");
      contagem.set(k, (contagem.get(k) || 0) + 1);
    }
  }
  const chaveDoFundo = [...contagem].sort((a, b) => b[1] - a[1])[0][0];
  const fundo = chaveDoFundo.split(",").map(Number);
  let [texto, melhor, letras] = [fundo, 1, 0];
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const px = comTexto.rgb(x, y);
      const sem = semTexto.rgb(x, y).join(",");
      if (sem !== chaveDoFundo || px.join(",") === sem) continue;
      letras++;
      const k = contraste(fundo, px);
      if (k > melhor) [texto, melhor] = [px, k];
    }
  }
  return { fundo, texto, contraste: melhor, letras };
}

// A picture of the page once the list's box has stopped changing (an overlay that fades
// in, a hover drawn late): two pictures in a row alike there.
async function fotoParada(lista) {
  const [x0, x1, y0, y1] = [lista.caixa.esq, lista.caixa.dir, lista.caixa.topo, lista.caixa.base].map(Math.round);
  const daCaixa = (foto) => {
    const px = [];
    for (let y = Math.max(0, y0); y < Math.min(foto.altura, y1); y++) {
      for (let x = Math.max(0, x0); x < Math.min(foto.largura, x1); x++) px.push(foto.rgb(x, y).join(","));
    }
    return px.join(" ");
  };
  let foto = await webkit.foto();
  await esperarAte(async () => {
    const antes = daCaixa(foto);
    foto = await webkit.foto();
    return daCaixa(foto) === antes;
  }, "a lista #" + lista.id + " parada");
  return foto;
}

const MINIMO = 4.5;

test("cada lista se lê no WebKitGTK da janela, fechada, nas duas medidas: 4,5:1 ao menos nos pixels e nas cores calculadas", async () => {
  const falhas = [];
  const vistos = new Set();
  const figura = (k) => k.toFixed(2).replace(".", ",") + ":1";
  for (const [largura, altura] of TAMANHOS) {
    await webkit.tamanhoDaPagina(largura, altura);
    for (const tela of Object.keys(TELAS_COM_CAMPOS)) {
      const onde = largura + "×" + altura + " · " + tela;
      await abrirTelaComCampos(webkit.pagina, tela, onde);
      for (let i = 0; ; i++) {
        const lista = await webkit.pagina.evaluate(listaNaTela, i);
        if (lista === null) break;
        i = lista.indice;
        assert.ok(lista.texto, onde + " · #" + lista.id + ": uma linha escolhida");
        const comTexto = await fotoParada(lista);
        assert.deepEqual([comTexto.largura, comTexto.altura], [largura, altura], "a foto é a da página");
        await webkit.pagina.evaluate(letrasVisiveis, [i, false]);
        const semTexto = await fotoParada(lista);
        await webkit.pagina.evaluate(letrasVisiveis, [i, true]);
        const lido = lerNasFotos(comTexto, semTexto, lista);
        assert.ok(lido.letras > 0, onde + " · #" + lista.id + ": o texto muda a foto");
        const calculado = contraste(lista.fundo, lista.cor);
        vistos.add(lista.id);
        console.log(`${onde} · #${lista.id} "${lista.texto}": nos pixels ${lido.texto} sobre ${lido.fundo}, ` +
          `${figura(lido.contraste)}; nas cores calculadas ${figura(calculado)}`);
        if (lido.contraste < MINIMO || calculado < MINIMO) {
          falhas.push(`${onde} · #${lista.id}: ${figura(lido.contraste)} nos pixels, ${figura(calculado)} calculado`);
        }
      }
    }
    await webkit.pagina.evaluate(() => fecharFicha());
  }
  assert.deepEqual(falhas, [], "listas que não se leem");
  for (const id of ["esc-formacao", "s-penalti", "s-falta", "s-escanteio", "f-posicao", "f-pais", "f-divisao",
    "tab-campeonato", "copa-pais", "neg-anos", "neg-participacao"]) {
    assert.ok(vistos.has(id), "#" + id + " medido");
  }
});

// The player card in the window's engine, whose type is wider: its footer at the box's foot,
// every button and field whole in view, for a veteran, armed, a youngster and a rival.
test("o rodapé da ficha inteiro à vista no WebKitGTK da janela, nas duas medidas", async () => {
  const falhas = [];
  for (const [largura, altura] of TAMANHOS) {
    const onde = largura + "×" + altura;
    await webkit.tamanhoDaPagina(largura, altura);
    const r = await rodapesDaFichaQueFalham(webkit.pagina, onde);
    console.log(onde + " rodapé e caixa da ficha (topo, base):", JSON.stringify(r.caixas));
    falhas.push(...r.falhas);
  }
  assert.deepEqual(falhas, []);
});
