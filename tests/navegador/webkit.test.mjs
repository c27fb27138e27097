// Every list of the page as the window's engine draws it, closed, at the window's own size
// and at its minimum: its text read against its box on the pixels, and on the colours the
// engine says it gives them, at a contrast of 4.5:1 at least, and its chosen line whole.
// Chromium paints a list from the style sheet; WebKitGTK kept its toolkit's light grey under
// the game's light text. Then the line-up's formation list under the window's own keys, and
// the watched match's substitution by two clicks of the pointer, where the engine's own fonts
// and rows lay the bench out.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { Key } from "selenium-webdriver";
import { TAMANHOS, TELAS_COM_CAMPOS, abrirTelaComCampos, algarismosAposEscolherAFormacao, conferirTrocaPorDoisCliques,
  esperarAsCargas, esperarAte, esperarNaPagina, linhasEscolhidasNaPagina, rodapesDaFichaQueFalham } from "./ambiente.mjs";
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
    fimDoTexto: r.right - borda.dir - px(c.paddingRight),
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
// the box (the edges of letters blend into it and only lower the figure). The letters'
// first and last columns before the arrow's room say how wide the line is drawn.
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
  let [texto, melhor, letras, de, ate] = [fundo, 1, 0, Infinity, -Infinity];
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const px = comTexto.rgb(x, y);
      const sem = semTexto.rgb(x, y).join(",");
      if (sem !== chaveDoFundo || px.join(",") === sem) continue;
      letras++;
      if (x < lista.fimDoTexto) [de, ate] = [Math.min(de, x), Math.max(ate, x)];
      const k = contraste(fundo, px);
      if (k > melhor) [texto, melhor] = [px, k];
    }
  }
  return { fundo, texto, contraste: melhor, letras, desenhado: ate - de + 1 };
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
// A whole line's letters span its width but for the sides of its first and last letter.
const LADOS_DAS_LETRAS = 3;
const BATEDORES = ["s-penalti", "s-falta", "s-escanteio"];

test("cada lista se lê no WebKitGTK da janela, fechada, nas duas medidas: 4,5:1 ao menos nos pixels e nas cores calculadas, a linha escolhida inteira", async () => {
  const falhas = [];
  const cortadas = [];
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
        // The takers' automatic line, today's pick's name after it, is the longest they show.
        if (BATEDORES.includes(lista.id)) assert.ok(lista.texto.startsWith("Automático — hoje: "), onde + " · #" + lista.id);
        const calculado = contraste(lista.fundo, lista.cor);
        const [linha] = await webkit.pagina.evaluate(linhasEscolhidasNaPagina, "#" + lista.id);
        vistos.add(lista.id);
        const medida = `${linha.texto.toFixed(1)} px de texto em ${linha.espaco} px, ${lido.desenhado} px desenhados`;
        console.log(`${onde} · #${lista.id} "${lista.texto}": nos pixels ${lido.texto} sobre ${lido.fundo}, ` +
          `${figura(lido.contraste)}; nas cores calculadas ${figura(calculado)}; ${medida}`);
        if (lido.contraste < MINIMO || calculado < MINIMO) {
          falhas.push(`${onde} · #${lista.id}: ${figura(lido.contraste)} nos pixels, ${figura(calculado)} calculado`);
        }
        if (linha.cortada || lido.desenhado < linha.texto - LADOS_DAS_LETRAS) {
          cortadas.push(`${onde} · #${lista.id} "${lista.texto}": ${medida}`);
        }
      }
    }
    await webkit.pagina.evaluate(() => fecharFicha());
  }
  assert.deepEqual(falhas, [], "listas que não se leem");
  assert.deepEqual(cortadas, [], "listas de linha escolhida cortada");
  for (const id of ["esc-formacao", "s-penalti", "s-falta", "s-escanteio", "f-posicao", "f-pais", "f-divisao",
    "tab-campeonato", "copa-pais", "neg-anos", "neg-participacao"]) {
    assert.ok(vistos.has(id), "#" + id + " medido");
  }
});

// The window's engine changes a closed list on an arrow at once, and on a digit it goes to
// the first line that begins with it: the formation picked by the pointer or by the arrows
// stays as picked under the tabs' digits, and the arrows go on choosing.
test("na janela, um algarismo depois de escolhida a formação não a muda; as setas ainda escolhem", async () => {
  await webkit.tamanhoDaPagina(1100, 800);
  await esperarAsCargas(webkit.pagina, () => webkit.pagina.evaluate(() => mostrarAba("escalacao")), "a escalação");
  const formacoes = await webkit.pagina.evaluate(() => esc.dados.formacoes);
  // The pointer that opened the list gave it the focus.
  await webkit.pagina.evaluate(() => document.querySelector("#esc-formacao").focus());
  await algarismosAposEscolherAFormacao(webkit.pagina, [
    ["pela lista", "4-5-1", () => webkit.clicar('#esc-formacao option[value="4-5-1"]')],
    ["pela seta para baixo", formacoes[formacoes.indexOf("4-5-1") + 1], () => webkit.teclar(Key.ARROW_DOWN)],
    ["pela seta para cima", "4-5-1", () => webkit.teclar(Key.ARROW_UP)],
  ], (tecla) => webkit.teclar(tecla));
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

test("no WebKitGTK, a troca por dois cliques do ponteiro: depois de quem sai nada se move e entra o reserva clicado, nas duas medidas", async (t) => {
  const pagina = webkit.pagina;
  await pagina.evaluate(() => { avancar(); });
  await esperarNaPagina(pagina, () => Boolean(viva) && document.querySelectorAll("#av-reservas .av-jog").length > 0,
    "a partida assistida");
  await pagina.evaluate(() => alternarPausa());
  try {
    for (const [largura, altura] of TAMANHOS) {
      await webkit.tamanhoDaPagina(largura, altura);
      const onde = largura + "×" + altura;
      const troca = await conferirTrocaPorDoisCliques(pagina, webkit.clicarNoPonto, onde);
      t.diagnostic(`${onde}: sai ${troca.sai}; ${troca.linha}`);
    }
  } finally {
    await pagina.evaluate(() => pularViva());
    await esperarNaPagina(pagina, () => !document.querySelector("#modal").hidden, "o resultado");
  }
});
