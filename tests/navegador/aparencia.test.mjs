// The look of the round's result, the leaders' lists, the finances book, the negotiation
// and the live match's statistics, measured in Chromium at the window's two sizes: each
// screen's measures read from the computed styles, and the names and hints that must not
// be cut measured by their boxes. One career played to the 15th round serves every test.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, paginaComCarreiraNova, TAMANHOS, abrirAba, esperarNaPagina, semFalha } from "./ambiente.mjs";

let ambiente, p;

let resultado, lideres;

before(async () => {
  ambiente = await abrirAmbiente("qv-navegador-aparencia-");
  p = await paginaComCarreiraNova(ambiente);
  lideres = { 7: await lerLideres(7) };
  resultado = await jogarAte(15);
  lideres[15] = await lerLideres(15);
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// Plays days until the user's division has `rodadas` rounds played; answers the last
// weekend's result that brought a round's eleven.
async function jogarAte(rodadas) {
  return p.evaluate(async (alvo) => {
    let comSelecao = null;
    for (;;) {
      const painel = await chamar("painel");
      const e = await chamar("estatisticas", { divisao: painel.divisao, pais: null });
      if (e.rodadas_jogadas >= alvo) break;
      const r = await chamar("avancar");
      if (r.selecao && r.selecao.length) comSelecao = r;
    }
    aplicarPainel(await chamar("painel"));
    return comSelecao;
  }, rodadas);
}

// A row of the table: a screen, a selector, a computed property and what it must read. The
// expected value is a string, or { min, max } in px, or { faixas } for a grid's tracks (one
// [min, max] in px a track, null for a track of any width). `opcional` rows judge their
// elements when there are some.
const FRACO = "rgb(157, 179, 163)";
const DESTAQUE = "rgb(255, 210, 74)";
const px = (n) => n + "px";
const exato = (n) => [n, n];

function medirEstilos(linhas) {
  const erros = [];
  for (const { tela, seletor, propriedade, esperado, opcional } of linhas) {
    const elementos = [...document.querySelectorAll(seletor)];
    if (elementos.length === 0) {
      if (!opcional) erros.push(`${tela} · ${seletor}: nenhum elemento`);
      continue;
    }
    for (const e of elementos) {
      const valor = getComputedStyle(e).getPropertyValue(propriedade).trim();
      let certo;
      if (typeof esperado === "string") certo = valor === esperado;
      else if (esperado.faixas) {
        const trilhas = valor.split(/\s+/).map(parseFloat);
        certo = trilhas.length === esperado.faixas.length &&
          esperado.faixas.every((f, i) => f === null || (trilhas[i] >= f[0] - 0.5 && trilhas[i] <= f[1] + 0.5));
      } else {
        const n = parseFloat(valor);
        certo = (esperado.min === undefined || n >= esperado.min - 0.5) && (esperado.max === undefined || n <= esperado.max + 0.5);
      }
      if (!certo) {
        erros.push(`${tela} · ${seletor} · ${propriedade}: ${valor}, esperado ${JSON.stringify(esperado)}`);
        break;
      }
    }
  }
  return erros;
}

// The rows that differ, each told with where it was judged.
const julgar = async (linhas, onde) =>
  (await p.evaluate(`(${medirEstilos})(${JSON.stringify(linhas)})`)).map((e) => onde + ": " + e);

// Names cut: a name whose text is wider than its box (its ellipsis shows), or whose box
// runs past its line's end.
const cortados = (seletorDaLista) => p.evaluate((s) => {
  const nomes = [...document.querySelectorAll(s + " .nome-jogador")];
  const cortado = (n) => {
    const linha = n.closest(".rank-linha").getBoundingClientRect();
    const r = n.getBoundingClientRect();
    return n.scrollWidth > n.clientWidth + 0.5 || r.right > linha.right + 0.5;
  };
  return { cortados: nomes.filter(cortado).length, total: nomes.length };
}, seletorDaLista);

const LINHA_DE_LIDERES = (tela, lista) => [
  { tela, seletor: lista + " .rank-linha", propriedade: "grid-template-columns", esperado: { faixas: [exato(16), null, null, exato(34)] } },
  { tela, seletor: lista + " .rank-linha", propriedade: "column-gap", esperado: "7px" },
  { tela, seletor: lista + " .rank-linha", propriedade: "align-items", esperado: "center" },
  { tela, seletor: lista + " .rank-linha", propriedade: "font-size", esperado: "12px" },
  { tela, seletor: lista + " .rank-linha", propriedade: "padding-top", esperado: "1px" },
  { tela, seletor: lista + " .rank-linha", propriedade: "padding-bottom", esperado: "1px" },
  { tela, seletor: lista + " .rank-linha.seu", propriedade: "background-color", esperado: "rgb(26, 78, 48)", opcional: true },
  { tela, seletor: lista + " .rank-linha .nome-jogador", propriedade: "white-space", esperado: "nowrap" },
  { tela, seletor: lista + " .rank-linha .nome-jogador", propriedade: "text-overflow", esperado: "ellipsis" },
  { tela, seletor: lista + " .rank-linha .nome-jogador", propriedade: "text-align", esperado: "left" },
  { tela, seletor: lista + " .rank-pos", propriedade: "color", esperado: FRACO },
  { tela, seletor: lista + " .rank-pos", propriedade: "text-align", esperado: "right" },
  { tela, seletor: lista + " .rank-pos", propriedade: "font-variant-numeric", esperado: "tabular-nums" },
  { tela, seletor: lista + " .rank-clube", propriedade: "color", esperado: FRACO },
  { tela, seletor: lista + " .rank-clube", propriedade: "font-size", esperado: "10px" },
  { tela, seletor: lista + " .rank-num", propriedade: "font-weight", esperado: "700" },
  { tela, seletor: lista + " .rank-num", propriedade: "text-align", esperado: "right" },
  { tela, seletor: lista + " .rank-num", propriedade: "font-variant-numeric", esperado: "tabular-nums" },
];

const LIDERES = [
  ...["#lid-artilheiros", "#lid-assistencias", "#lid-notas", "#lid-craques", "#lid-selecao-lista"]
    .flatMap((l) => LINHA_DE_LIDERES("tabela", l)),
  { tela: "tabela", seletor: "#tab-liga-extras .selecao-layout", propriedade: "grid-template-columns", esperado: { faixas: [[280, 380], null] } },
  { tela: "tabela", seletor: "#tab-liga-extras .selecao-layout", propriedade: "column-gap", esperado: "18px" },
  { tela: "tabela", seletor: "#tab-liga-extras .selecao-layout", propriedade: "align-items", esperado: "start" },
  { tela: "tabela", seletor: "#lid-selecao-campo", propriedade: "height", esperado: { min: 340 } },
  // the Table tab's own selector row, not the market's filters
  { tela: "tabela", seletor: "#linha-campeonato label", propriedade: "font-size", esperado: "13px" },
  { tela: "tabela", seletor: "#tab-campeonato", propriedade: "font-size", esperado: "13px" },
];

const RESULTADO = [
  { tela: "resultado", seletor: "#modal .placar-grande", propriedade: "font-size", esperado: "30px" },
  { tela: "resultado", seletor: "#modal .placar-grande", propriedade: "font-weight", esperado: "700" },
  { tela: "resultado", seletor: "#modal .placar-grande", propriedade: "text-align", esperado: "center" },
  { tela: "resultado", seletor: "#modal .placar-grande", propriedade: "margin-top", esperado: "6px" },
  { tela: "resultado", seletor: "#modal .placar-grande", propriedade: "margin-bottom", esperado: "6px" },
  { tela: "resultado", seletor: "#modal .artilheiros", propriedade: "margin-bottom", esperado: "8px", opcional: true },
  { tela: "resultado", seletor: "#modal .mk-am", propriedade: "width", esperado: "6px", opcional: true },
  { tela: "resultado", seletor: "#modal .mk-am", propriedade: "height", esperado: "9px", opcional: true },
  { tela: "resultado", seletor: "#modal .mk.ass", propriedade: "color", esperado: "rgb(127, 196, 255)", opcional: true },
  { tela: "resultado", seletor: "#modal .placar-times", propriedade: "column-gap", esperado: "12px" },
  { tela: "resultado", seletor: "#modal .placar-times > :first-child", propriedade: "font-size", esperado: "15px" },
  { tela: "resultado", seletor: "#modal .placar-times > :last-child", propriedade: "text-align", esperado: "right" },
  { tela: "resultado", seletor: "#modal .estat", propriedade: "grid-template-columns", esperado: { faixas: [exato(60), null, exato(60)] } },
  { tela: "resultado", seletor: "#modal .estat", propriedade: "column-gap", esperado: "8px" },
  { tela: "resultado", seletor: "#modal .estat", propriedade: "font-size", esperado: "12px" },
  { tela: "resultado", seletor: "#modal .estat > :nth-child(2)", propriedade: "text-align", esperado: "center" },
  { tela: "resultado", seletor: "#modal .estat > :nth-child(2)", propriedade: "color", esperado: FRACO },
  { tela: "resultado", seletor: "#modal .estat > :last-child", propriedade: "text-align", esperado: "right" },
  { tela: "resultado", seletor: "#modal .craque", propriedade: "font-size", esperado: "12px", opcional: true },
  { tela: "resultado", seletor: "#modal-jogos", propriedade: "max-height", esperado: "210px" },
  { tela: "resultado", seletor: "#modal-jogos", propriedade: "overflow-y", esperado: "auto" },
  { tela: "resultado", seletor: "#modal-jogos", propriedade: "margin-bottom", esperado: "14px" },
  { tela: "resultado", seletor: "#modal-notas", propriedade: "margin-top", esperado: "10px" },
  { tela: "resultado", seletor: "#modal-notas", propriedade: "margin-bottom", esperado: "14px" },
  { tela: "resultado", seletor: "#modal-notas > summary", propriedade: "font-size", esperado: "11px" },
  { tela: "resultado", seletor: "#modal-notas > summary", propriedade: "text-transform", esperado: "uppercase" },
  { tela: "resultado", seletor: "#modal-notas-corpo", propriedade: "column-gap", esperado: "14px" },
  { tela: "resultado", seletor: "#modal .nota-linha", propriedade: "grid-template-columns", esperado: { faixas: [exato(28), null, null, exato(30)] }, opcional: true },
  { tela: "resultado", seletor: "#modal .nota-linha", propriedade: "column-gap", esperado: "6px", opcional: true },
  { tela: "resultado", seletor: "#modal .nota-linha", propriedade: "font-size", esperado: "12px", opcional: true },
  { tela: "resultado", seletor: "#modal-selecao", propriedade: "border-top-width", esperado: "1px" },
  { tela: "resultado", seletor: "#modal-selecao", propriedade: "padding-top", esperado: "10px" },
  { tela: "resultado", seletor: "#modal-selecao", propriedade: "padding-bottom", esperado: "12px" },
  // up to 340 px, not 300: at 300 a line of five names of twelve letters is cut on the pitch
  { tela: "resultado", seletor: "#modal .selecao-layout", propriedade: "grid-template-columns", esperado: { faixas: [[220, 340], null] } },
  { tela: "resultado", seletor: "#modal-selecao-campo", propriedade: "height", esperado: { min: 280 } },
  { tela: "resultado", seletor: "#modal-selecao-lista .rank-linha", propriedade: "grid-template-columns",
    esperado: { faixas: [exato(30), null, exato(20), null, exato(34)] } },
  { tela: "resultado", seletor: "#modal-selecao-lista .rank-linha", propriedade: "column-gap", esperado: "8px" },
  { tela: "resultado", seletor: "#modal-selecao-lista .rank-linha.eleito .rank-num", propriedade: "color", esperado: DESTAQUE },
  { tela: "resultado", seletor: "#modal-selecao-lista .rank-linha.eleito .nome-jogador", propriedade: "color", esperado: DESTAQUE },
  { tela: "resultado", seletor: "#modal .modal-rodape", propriedade: "column-gap", esperado: "10px" },
];

const FINANCAS = [
  { tela: "finanças", seletor: "#fin-corpo td.num", propriedade: "text-align", esperado: "right" },
  { tela: "finanças", seletor: "#fin-corpo td.num", propriedade: "font-variant-numeric", esperado: "tabular-nums" },
  { tela: "finanças", seletor: ".fin-livro thead th:nth-child(n+2)", propriedade: "text-align", esperado: "right" },
  { tela: "finanças", seletor: "#fin-corpo tr.separador td", propriedade: "height", esperado: "8px" },
  { tela: "finanças", seletor: "#fin-corpo tr.separador td", propriedade: "padding-top", esperado: "0px" },
  { tela: "finanças", seletor: "#fin-corpo tr.separador td", propriedade: "border-bottom-width", esperado: "0px" },
  { tela: "finanças", seletor: "#fin-corpo tr.soma td", propriedade: "border-top-width", esperado: "1px" },
  { tela: "finanças", seletor: "#fin-corpo tr.soma td", propriedade: "font-weight", esperado: "600" },
  { tela: "finanças", seletor: "#fin-corpo tr.total td", propriedade: "border-top-width", esperado: "2px" },
  { tela: "finanças", seletor: "#fin-corpo tr.total td", propriedade: "font-weight", esperado: "700" },
  { tela: "finanças", seletor: "#fin-corpo tr.total td", propriedade: "font-size", esperado: "15px" },
  { tela: "finanças", seletor: ".fin-grade", propriedade: "column-gap", esperado: "18px" },
  { tela: "finanças", seletor: ".fin-grade", propriedade: "margin-top", esperado: "14px" },
  { tela: "finanças", seletor: ".fin-grade", propriedade: "align-items", esperado: "start" },
  { tela: "finanças", seletor: ".fin-grade", propriedade: "grid-template-columns", esperado: { faixas: [null, null] } },
  { tela: "finanças", seletor: ".fin-titulo", propriedade: "font-size", esperado: "14px" },
  { tela: "finanças", seletor: ".fin-titulo", propriedade: "margin-bottom", esperado: "8px" },
  { tela: "finanças", seletor: ".fin-barra .metrica", propriedade: "font-size", esperado: "15px" },
  { tela: "finanças", seletor: ".fin-barra .metrica .rot", propriedade: "font-size", esperado: "10px" },
  { tela: "finanças", seletor: ".fin-barra .metrica .rot", propriedade: "text-transform", esperado: "uppercase" },
  { tela: "finanças", seletor: ".obra", propriedade: "border-top-left-radius", esperado: "6px" },
  { tela: "finanças", seletor: ".obra", propriedade: "padding-left", esperado: "14px" },
  { tela: "finanças", seletor: ".obra", propriedade: "padding-top", esperado: "12px" },
  { tela: "finanças", seletor: ".obra", propriedade: "margin-bottom", esperado: "10px" },
  { tela: "finanças", seletor: ".obra-efeito", propriedade: "font-size", esperado: "12px" },
  { tela: "finanças", seletor: ".obra-efeito", propriedade: "color", esperado: FRACO },
  { tela: "finanças", seletor: ".obra-efeito", propriedade: "line-height", esperado: "18px" },
  { tela: "finanças", seletor: ".obra-efeito", propriedade: "margin-top", esperado: "6px" },
  { tela: "finanças", seletor: ".obra-efeito", propriedade: "margin-bottom", esperado: "10px" },
  { tela: "finanças", seletor: ".obra-topo", propriedade: "column-gap", esperado: "10px" },
  { tela: "finanças", seletor: ".obra-degraus", propriedade: "column-gap", esperado: "3px" },
  { tela: "finanças", seletor: ".obra-degraus > span", propriedade: "border-top-left-radius", esperado: "2px" },
  { tela: "finanças", seletor: ".obra-degraus > span:not(.on)", propriedade: "background-color", esperado: "rgb(43, 95, 63)", opcional: true },
  { tela: "finanças", seletor: ".obra-degraus > span.on", propriedade: "background-color", esperado: "rgb(110, 224, 137)", opcional: true },
  { tela: "finanças", seletor: "#fin-alerta", propriedade: "padding-top", esperado: "10px" },
  { tela: "finanças", seletor: "#fin-alerta", propriedade: "padding-left", esperado: "14px" },
  { tela: "finanças", seletor: "#fin-alerta", propriedade: "margin-bottom", esperado: "12px" },
  { tela: "finanças", seletor: "#fin-alerta", propriedade: "border-top-left-radius", esperado: "6px" },
  { tela: "finanças", seletor: "#fin-alerta", propriedade: "font-size", esperado: "13px" },
  { tela: "finanças", seletor: "#fin-alerta", propriedade: "line-height", esperado: "19.5px" },
  { tela: "finanças", seletor: "#fin-alerta", propriedade: "border-left-width", esperado: "3px" },
  { tela: "finanças", seletor: ".obra-degraus > span", propriedade: "width", esperado: "14px" },
  { tela: "finanças", seletor: ".obra-degraus > span", propriedade: "height", esperado: "5px" },
];

const MERCADO = [
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-barra", propriedade: "background-color", esperado: "rgb(13, 58, 32)" },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-barra", propriedade: "border-top-width", esperado: "1px" },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-barra", propriedade: "column-gap", esperado: "12px" },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-barra .metrica", propriedade: "font-size", esperado: "15px" },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-barra .metrica .rot", propriedade: "font-size", esperado: "10px" },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-barra .metrica .rot", propriedade: "text-transform", esperado: "uppercase" },
  { tela: "mercado", seletor: ".vitrine-item", propriedade: "column-gap", esperado: "12px", opcional: true },
  { tela: "mercado", seletor: "#merc-janela", propriedade: "font-size", esperado: "14px" },
  { tela: "mercado", seletor: "#merc-janela.aberta", propriedade: "color", esperado: DESTAQUE, opcional: true },
  { tela: "mercado", seletor: "#merc-janela.fechada", propriedade: "color", esperado: "rgb(217, 139, 95)", opcional: true },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-filtros", propriedade: "flex-wrap", esperado: "wrap" },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-filtros label", propriedade: "font-size", esperado: "12px" },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-filtros select", propriedade: "font-size", esperado: "12px" },
  { tela: "mercado", seletor: "#f-texto", propriedade: "min-width", esperado: "180px" },
  { tela: "mercado", seletor: "[data-aba='mercado'] .merc-filtros input[type='number']", propriedade: "width", esperado: "92px" },
  { tela: "mercado", seletor: "#tabela-mercado .acao", propriedade: "font-size", esperado: "11px" },
  { tela: "mercado", seletor: "#tabela-mercado tr.fora-de-alcance", propriedade: "opacity", esperado: "0.5", opcional: true },
];

const NEGOCIACAO = [
  { tela: "negociação", seletor: "#negociar .neg-caixa", propriedade: "width", esperado: { max: 620 } },
  { tela: "negociação", seletor: "#neg-compra .neg-campo", propriedade: "grid-template-columns", esperado: { faixas: [exato(130), exato(150), null] } },
  { tela: "negociação", seletor: "#neg-valor", propriedade: "text-align", esperado: "right" },
  { tela: "negociação", seletor: "#neg-salario", propriedade: "text-align", esperado: "right" },
  { tela: "negociação", seletor: "#neg-resposta", propriedade: "border-left-width", esperado: "3px" },
  { tela: "negociação", seletor: "#neg-resposta", propriedade: "padding-top", esperado: "9px" },
  { tela: "negociação", seletor: "#neg-resposta", propriedade: "padding-left", esperado: "11px" },
  { tela: "negociação", seletor: "#neg-resposta", propriedade: "font-size", esperado: "13px" },
  { tela: "negociação", seletor: "#neg-enviar", propriedade: "font-size", esperado: "14px" },
  { tela: "negociação", seletor: "#neg-enviar", propriedade: "background-color", esperado: DESTAQUE },
];

const ESTATISTICAS = [
  { tela: "ao vivo", seletor: "#av-estat", propriedade: "grid-template-columns", esperado: { faixas: [exato(48), null, exato(48)] } },
  { tela: "ao vivo", seletor: "#av-estat", propriedade: "row-gap", esperado: "2px" },
  { tela: "ao vivo", seletor: "#av-estat", propriedade: "column-gap", esperado: "10px" },
  { tela: "ao vivo", seletor: "#av-estat", propriedade: "max-width", esperado: "300px" },
  { tela: "ao vivo", seletor: "#av-estat", propriedade: "margin-top", esperado: "10px" },
  { tela: "ao vivo", seletor: "#av-estat > span", propriedade: "font-size", esperado: "12px" },
  { tela: "ao vivo", seletor: "#av-estat > span", propriedade: "font-variant-numeric", esperado: "tabular-nums" },
  { tela: "ao vivo", seletor: "#av-estat > span:nth-child(3n+1)", propriedade: "text-align", esperado: "right" },
  { tela: "ao vivo", seletor: "#av-estat > .rot", propriedade: "text-align", esperado: "center" },
  { tela: "ao vivo", seletor: "#av-estat > .rot", propriedade: "color", esperado: "rgb(201, 217, 205)" },
  { tela: "ao vivo", seletor: "#av-estat > .dir", propriedade: "text-align", esperado: "left" },
  // the tab bar keeps its own labels' size
  { tela: "ao vivo", seletor: "#atalhos .rot", propriedade: "font-size", esperado: "10px" },
];

// The Table tab at a round: the names cut on the four leader cards and on the season's
// eleven, and the rows that differ, at both sizes.
async function lerLideres(rodada) {
  await jogarAte(rodada);
  await abrirAba(p, "tabela");
  await esperarNaPagina(p, () => document.querySelectorAll("#lid-artilheiros .rank-linha").length > 0, "os líderes");
  const figuras = { erros: [] };
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    const contas = [];
    for (const l of ["#lid-artilheiros", "#lid-assistencias", "#lid-notas", "#lid-craques"]) contas.push(await cortados(l));
    figuras[largura + "×" + altura] = {
      cortados: contas.reduce((s, c) => s + c.cortados, 0),
      total: contas.reduce((s, c) => s + c.total, 0),
      selecao: await cortados("#lid-selecao-lista"),
    };
    figuras.erros.push(...await julgar(LIDERES, `rodada ${rodada}, ${largura}×${altura}`));
  }
  return figuras;
}

test("líderes da temporada: os quatro cartões e a seleção do campeonato não cortam nomes (rodadas 7 e 15)", async () => {
  console.log("medidas que diferem:", JSON.stringify([...lideres[7].erros, ...lideres[15].erros], null, 1));
  console.log("nomes cortados nos líderes:", JSON.stringify({ 7: { ...lideres[7], erros: undefined },
    15: { ...lideres[15], erros: undefined } }));
  for (const rodada of [7, 15]) {
    for (const [largura, altura] of TAMANHOS) {
      const tamanho = largura + "×" + altura;
      const f = lideres[rodada][tamanho];
      assert.equal(f.total, 40, `rodada ${rodada}, ${tamanho}: dez linhas em cada cartão`);
      assert.equal(f.cortados, 0, `rodada ${rodada}, ${tamanho}: ${f.cortados} de ${f.total} nomes cortados`);
      assert.equal(f.selecao.cortados, 0, `rodada ${rodada}, ${tamanho}: seleção do campeonato`);
    }
  }
  assert.deepEqual([...lideres[7].erros, ...lideres[15].erros], []);
  await semFalha(p);
});

test("resultado da rodada: o time da rodada ao lado do campinho sem nome cortado, e as medidas do resultado", async () => {
  assert.ok(resultado, "uma rodada com o time da rodada");
  const erros = [], figuras = {};
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    await p.evaluate((r) => {
      mostrarResultado(r);
      $("#modal-notas").open = true;
    }, resultado);
    await p.click("#modal-selecao-abrir");
    await esperarNaPagina(p, () => !$("#modal-selecao").hidden, "o time da rodada aberto");
    const lista = await cortados("#modal-selecao-lista");
    // nothing cut on the pitch either
    const noCampo = await p.$$eval("#modal-selecao-campo .cp-nome", (ns) => ns.filter((n) => n.scrollWidth > n.clientWidth + 0.5).length);
    figuras[largura + "×" + altura] = { lista, noCampo };
    erros.push(...await julgar(RESULTADO, `${largura}×${altura}`));
    await p.click("#modal-fechar");
  }
  console.log("medidas que diferem:", JSON.stringify(erros, null, 1));
  console.log("time da rodada:", JSON.stringify(figuras));
  for (const [tamanho, f] of Object.entries(figuras)) {
    assert.equal(f.lista.total, 11);
    assert.equal(f.lista.cortados, 0, `${tamanho}: ${f.lista.cortados} de 11 nomes cortados na lista`);
    assert.equal(f.noCampo, 0, `${tamanho}: nomes cortados no campinho`);
  }
  assert.deepEqual(erros, []);
  await semFalha(p);
});

test("finanças: os valores do livro alinhados à direita, em algarismos tabulares", async () => {
  await abrirAba(p, "financas");
  const erros = [], figuras = {};
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    figuras[largura + "×" + altura] = await p.$$eval("#fin-corpo td.num", (tds) =>
      [tds.filter((t) => getComputedStyle(t).textAlign === "right").length, tds.length]);
    erros.push(...await julgar(FINANCAS, `${largura}×${altura}`));
  }
  console.log("medidas que diferem:", JSON.stringify(erros, null, 1));
  console.log("valores do livro à direita:", JSON.stringify(figuras));
  for (const [tamanho, alinhados] of Object.entries(figuras)) assert.deepEqual(alinhados, [24, 24], tamanho);
  assert.deepEqual(erros, []);
});

test("mercado e negociação: a barra, os filtros e as dicas da proposta na linha do seu rótulo", async () => {
  await abrirAba(p, "mercado");
  await esperarNaPagina(p, () => document.querySelectorAll("#tabela-mercado tbody tr").length > 0, "a busca");
  const id = await p.evaluate(async () => {
    const alvos = await chamar("mercado_buscar", { filtro: { ...filtroAtual(), so_negociaveis: true } });
    return alvos[0].id;
  });
  const erros = [], figuras = {};
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    erros.push(...await julgar(MERCADO, `${largura}×${altura}`));
    await p.evaluate((i) => abrirNegociacao(i), id);
    await esperarNaPagina(p, () => !$("#negociar").hidden && $("#neg-preco-dica").textContent !== "", "a negociação");
    // Each hint on its label's row, and how many lines it takes.
    const dicas = await p.$$eval("#neg-compra .neg-campo", (linhas) => linhas.map((l) => {
      const rotulo = l.querySelector("label").getBoundingClientRect();
      const dica = [...l.children].find((c) => c.matches("span.fraco:not(.dinheiro-lido)"));
      const r = dica.getBoundingClientRect();
      const alturaDaLinha = parseFloat(getComputedStyle(dica).lineHeight);
      return { naLinhaDoRotulo: r.top < rotulo.bottom && r.bottom > rotulo.top, linhas: Math.round(r.height / alturaDaLinha) };
    }));
    figuras[largura + "×" + altura] = dicas;
    erros.push(...await julgar(NEGOCIACAO, `${largura}×${altura}`));
    await p.click("#neg-cancelar");
  }
  // The Cup tab's own selector row, not the market's filters.
  await abrirAba(p, "copa");
  erros.push(...await julgar([
    { tela: "copa", seletor: "#linha-pais-copa label", propriedade: "font-size", esperado: "13px" },
    { tela: "copa", seletor: "#copa-pais", propriedade: "font-size", esperado: "13px" },
  ], "a copa"));
  console.log("medidas que diferem:", JSON.stringify(erros, null, 1));
  console.log("dicas da proposta:", JSON.stringify(figuras));
  for (const [tamanho, dicas] of Object.entries(figuras)) {
    // each beside its label, in the column the Part leaves it: two lines at most
    assert.deepEqual(dicas.map((d) => d.naLinhaDoRotulo), [true, true, true], tamanho);
    assert.ok(dicas.every((d) => d.linhas <= 2), tamanho + ": " + JSON.stringify(dicas));
  }
  assert.deepEqual(erros, []);
  await semFalha(p);
});

test("partida ao vivo: os rótulos das estatísticas no tamanho do bloco, não no das abas", async () => {
  const erros = [], figuras = {};
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    await p.evaluate(() => {
      $("#ao-vivo").hidden = false;
      escreverEstatisticas({ posse: [55, 45], chutes: [9, 4], no_gol: [4, 1], desarmes: [12, 15], erros_passe: [7, 11] });
    });
    figuras[largura + "×" + altura] = await p.$$eval("#av-estat > .rot", (rs) => [...new Set(rs.map((r) => getComputedStyle(r).fontSize))]);
    erros.push(...await julgar(ESTATISTICAS, `${largura}×${altura}`));
    await p.evaluate(() => { $("#ao-vivo").hidden = true; });
  }
  console.log("medidas que diferem:", JSON.stringify(erros, null, 1));
  console.log("rótulos das estatísticas:", JSON.stringify(figuras));
  assert.deepEqual(erros, []);
});

test("a 860 px a seleção do campeonato empilha campinho e lista; a do resultado fica lado a lado", async () => {
  await p.setViewportSize({ width: 860, height: 768 });
  await abrirAba(p, "tabela");
  await esperarNaPagina(p, () => document.querySelectorAll("#lid-selecao-lista .rank-linha").length > 0, "a seleção");
  await p.evaluate((r) => mostrarResultado(r), resultado);
  await p.click("#modal-selecao-abrir");
  await esperarNaPagina(p, () => !$("#modal-selecao").hidden, "o time da rodada aberto");
  const erros = await julgar([
    { tela: "tabela", seletor: "#tab-liga-extras .selecao-layout", propriedade: "grid-template-columns", esperado: { faixas: [null] } },
    { tela: "resultado", seletor: "#modal .selecao-layout", propriedade: "grid-template-columns", esperado: { faixas: [[220, 340], null] } },
  ], "860×768");
  await p.click("#modal-fechar");
  assert.deepEqual(erros, []);
  await semFalha(p);
});
