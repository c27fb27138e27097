// The look of the start screen, the tab bar, the line-up, the small pitch, the live bench,
// the player card and the dressing room, measured in the page at the window's own size and
// at its minimum: a table of rules (screen, selector, property, expected), the names that
// must show whole, and the few measures the page keeps apart from the plain rule because
// that one would cut names or hide a tab (each with its count).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import {
  abrirAmbiente, abrirAba, comARegra, cortadosNaPagina, esperarNaPagina, medidasQueDiferem,
  rodapesDaFichaQueFalham, TAMANHOS,
} from "./ambiente.mjs";

let ambiente, p;

const VERDE = "rgb(20, 83, 45)", VERDE_CLARO = "rgb(28, 107, 58)", VERDE_ESCURO = "rgb(13, 58, 32)";
const LINHA = "rgb(43, 95, 63)", FRACO = "rgb(157, 179, 163)", DESTAQUE = "rgb(255, 210, 74)";

// The line-up's pitch is as high as the smaller of 62 % of the window and 560 px, and 0.86
// times as wide.
const alturaDoCampo = (l, a) => Math.min(0.62 * a, 560);
const larguraDoCampo = (l, a) => 0.86 * alturaDoCampo(l, a);
// ... and widens up to 1.4 times its height where the window has room (kept: below).
const larguraDoCampoLargo = (l, a) => 1.4 * alturaDoCampo(l, a);

// The rows in the shared table's format; the pitch's height, a function of the window.
const MEDIDAS = [
  ["início", ".inicio-caixa", "padding", "22px 26px"],
  ["início", ".inicio-caixa h1", "font-size", "34px"],
  ["início", ".inicio-caixa h1", "letter-spacing", "5px"],
  ["início", ".inicio-caixa h1", "margin", "0px"],
  ["início", ".inicio-caixa .sub", "letter-spacing", "2px"],
  ["início", ".inicio-caixa .sub", "color", FRACO],
  ["início", ".inicio-caixa .sub", "margin-top", "2px"],
  ["início", ".inicio-caixa .sub", "margin-bottom", "18px"],
  ["início", ".inicio-caixa .campo", "margin-bottom", "16px"],
  ["início", ".inicio-caixa .campo > label", "margin-bottom", "5px"],
  ["início", "#abas-divisao", "margin-bottom", "8px"],
  ["início", ".lista-clubes", "max-height", "320px"],
  ["início", ".lista-clubes", "overflow-y", "auto"],
  ["início", ".clube-linha", "colunas", "46 * 62 62 92"],
  ["início", ".clube-linha", "gap", "8px"],
  ["início", ".clube-linha", "padding", "7px 10px"],
  ["início", ".rodape-inicio", "gap", "10px"],
  ["início", ".rodape-inicio", "margin-top", "6px"],
  ["início", ".creditos-base", "font-size", "10px"],
  ["início", ".creditos-base", "margin-top", "10px"],
  ["início", ".creditos-base", "line-height", "15px"],
  ["início", ".ranking-linha", "column-gap", "10px"],
  ["início", ".ranking-linha", "align-items", "center"],
  ["início", "#apelido-form", "gap", "8px"],
  ["início", "#apelido-form", "margin-top", "8px"],
  ["início", ".clube-linha .brasao", "vertical-align", "-5px"],
  ["início", "#ranking-detalhe", "margin-top", "6px"],

  ["escalação", ".esc-layout", "column-gap", "18px"],
  ["escalação", "#esc-campo", "altura", alturaDoCampo],
  ["escalação", ".esc-lado", "altura", alturaDoCampo],
  ["escalação", ".esc-lado h3", "margin", "0px 0px 2px"],
  ["escalação", ".esc-lado > .fraco", "font-size", "11px"],
  ["escalação", "#esc-reservas", "overflow-y", "auto"],
  ["escalação", ".esc-tatica", "margin-top", "6px"],
  ["escalação", ".esc-tatica", "overflow-y", "visible"],
  ["escalação", ".esc-tatica", "padding-right", "8px"],
  ["escalação", ".esc-tatica .controles", "colunas", "240+ 240+ 240+ …"],
  ["escalação", ".esc-tatica .controles", "column-gap", "16px"],
  ["escalação", ".esc-tatica .batedor", "largura", "240+"],
  ["escalação", ".esc-tatica .batedores", "column-gap", "16px"],
  ["escalação", ".controle", "background-color", VERDE_ESCURO],
  ["escalação", ".controle", "border", "1px solid " + LINHA],
  ["escalação", ".controle", "padding", "14px"],
  ["escalação", ".controle label", "display", "block"],
  ["escalação", ".controle .escala", "justify-content", "space-between"],
  ["escalação", ".controle .escala", "font-size", "10px"],
  ["escalação", ".batedor select", "font-size", "13px"],
  ["escalação", ".batedor select", "padding-left", "8px"],
  ["escalação", ".batedor select", "padding-top", "7px"],
  ["escalação", ".batedor .fraco", "margin-top", "6px"],
  ["escalação", "#esc-formacao", "appearance", "none"],
  ["escalação", "#esc-formacao", "background-color", VERDE_ESCURO],
  ["escalação", ".esc-formacoes label", "font-size", "11px"],
  ["escalação", ".esc-formacoes label", "color", FRACO],
  ["escalação", "#esc-reservas .av-jog", "column-gap", "7px"],
  ["escalação", "#esc-reservas .av-jog", "padding", "4px 7px"],
  ["escalação", "#esc-reservas .av-jog", "font-size", "12px"],
  ["escalação", "#esc-reservas .av-jog", "background-color", "rgb(13, 42, 26)"],
  ["escalação", "#esc-reservas .av-jog .folego", "height", "7px"],
  ["escalação", "#esc-reservas .av-jog .folego", "background-color", "rgb(6, 24, 14)"],
  ["escalação", "#esc-campo .cp-jog", "padding", "3px 2px 4px"],

  ["banco", ".av-banco", "padding", "8px 14px 12px"],
  ["banco", ".av-banco-topo", "margin-bottom", "8px"],
  ["banco", ".av-banco-topo", "column-gap", "12px"],
  ["banco", ".av-banco-cols", "column-gap", "14px"],
  ["banco", ".av-banco-cols h4", "font-size", "11px"],
  ["banco", ".av-banco-cols h4", "margin-bottom", "5px"],
  ["banco", ".av-banco .av-jog", "column-gap", "7px"],
  ["banco", ".av-banco .av-jog", "font-size", "12px"],
  ["banco", ".av-banco .av-jog", "background-color", "rgb(13, 42, 26)"],
  ["banco", ".av-banco .av-jog", "padding", "4px 7px"],
  ["banco", ".av-banco .av-jog .folego", "height", "7px"],

  ["ficha", ".ficha-caixa", "largura", 620],
  ["ficha", ".ficha-grupos", "row-gap", "6px"],
  ["ficha", ".ficha-grupos", "column-gap", "22px"],
  ["ficha", ".ficha-grupos", "colunas", "240+ 240+"],
  ["ficha", "#ficha-preco", "largura", 130],
  ["ficha", "#ficha-preco", "text-align", "right"],
  ["ficha", ".ficha-contrato-linha", "font-size", "12px"],
  ["ficha", ".ficha-contrato-linha", "border-bottom", "1px solid " + LINHA],
  ["ficha", ".ficha-contrato-linha", "justify-content", "space-between"],

  ["nome sob o ponteiro", "#tabela-elenco .nome-jogador:hover", "text-decoration-style", "dotted"],
  ["nome sob o ponteiro", "#tabela-elenco .nome-jogador:hover", "text-underline-offset", "3px"],
  ["nome sob o ponteiro", "#tabela-elenco .nome-jogador:hover", "color", DESTAQUE],

  ["vestiário", ".conversa .retorno", "border-left", "2px solid " + VERDE_CLARO],
  ["vestiário", ".conversa .retorno", "background-color", VERDE],
  ["vestiário", ".conversa .retorno", "font-size", "12px"],
  ["vestiário", ".conversa .retorno .rotulo", "font-size", "10px"],
];

// The rows of a screen that differ at the page's size, as lines of a table.
const diferencas = (pagina, tela) => medidasQueDiferem(pagina, MEDIDAS.filter((m) => m[0] === tela));

const cortados = (pagina, seletor) => pagina.evaluate(cortadosNaPagina, seletor);

// The pairs of a pitch's player boxes that lie over each other.
function sobrepostosNaPagina(campo) {
  const caixas = [...document.querySelectorAll(campo + " .cp-jog")].map((e) => e.getBoundingClientRect());
  let n = 0;
  caixas.forEach((a, i) => caixas.slice(i + 1).forEach((b) => {
    if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1) n++;
  }));
  return { n: caixas.length, sobrepostos: n };
}

// A saved career with one conversation already answered and one waiting, loaded through the
// start screen.
before(async () => {
  ambiente = await abrirAmbiente("qv-aparencia-");
  ({ p } = await ambiente.carreiraSalva((s) => {
    const [a, b] = s.clubes[s.clube].elenco;
    s.conversas = [
      { id: 1, jogador: a.id, nome: a.nome, posicao: "MEI", temporada: s.temporada, rodada: s.rodada,
        assunto: "quer_sair", variante: 0 },
      { id: 2, jogador: b.id, nome: b.nome, posicao: "ATA", temporada: s.temporada, rodada: s.rodada,
        assunto: "desanimado", variante: 1 },
    ];
  }));
  await abrirAba(p, "vestiario");
  await p.click(".conversa:nth-child(2) button");
  await esperarNaPagina(p, () => document.querySelector(".conversa .retorno") !== null, "a resposta");
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// The measures kept apart from the plain rule, each with what the plain rule would do at
// the window's sizes: the rule is laid over the page, counted, and taken away.
const BANCO_SIMPLES = `
  .av-banco-cols { grid-template-columns: minmax(165px, 225px) 1fr 1fr; }
  .av-banco-listas { display: contents; }
  .av-banco-cols .campinho { min-height: 0; height: min(46vh, 400px); }
  @media (max-width: 1040px) {
    .av-banco-cols { grid-template-columns: minmax(150px, 200px) 1fr; }
    .av-banco-listas { display: flex; }
  }`;
const NOME_EM_UMA_LINHA = `.cp-nome { display: block; white-space: nowrap; text-overflow: ellipsis; font-size: 1em; }`;
const ABAS_SIMPLES = `.atalho, #atalhos .salvar { min-width: 62px; padding: 4px 10px; }`;

function abasSobSalvar() {
  const salvar = document.querySelector("#btn-salvar").getBoundingClientRect().left;
  return abasDaBarra().filter((b) => b.getBoundingClientRect().right > salvar + 0.5).length;
}

// The three centre-backs of a 3-5-2: the boxes of one band closest together. The formation
// goes back as it was. First of the file: once a match is under way (the live
// bench's pages) the formation can't change.
test("num 3-5-2, o campo a 0,86 da altura ou o nome numa linha cortariam nomes nas duas medidas", async (t) => {
  await abrirAba(p, "escalacao");
  const antes = await p.evaluate(() => esc.dados.formacao);
  const desenhar = (nome) => p.evaluate(async (n) => {
    esc.dados = await chamar("definir_formacao", { nome: n });
    esc.sel = null;
    desenharEscalacao();
  }, nome);
  try {
    await desenhar("3-5-2");
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      const hoje = await cortados(p, "#esc-campo .cp-nome");
      assert.deepEqual(hoje.cortados, [], largura + "×" + altura);
      for (const [rotulo, css] of [["com o campo a 0,86 da altura", ".esc-layout { --esc-campo: calc(var(--cp-alt) * 0.86); }"],
        ["com o nome numa linha", NOME_EM_UMA_LINHA]]) {
        const r = await comARegra(p, css, () => cortados(p, "#esc-campo .cp-nome"));
        t.diagnostic(`${largura}×${altura} 3-5-2 ${rotulo}: ${r.cortados.length} de ${r.n} nomes cortados`);
        assert.ok(r.cortados.length > 0, largura + "×" + altura + " " + rotulo + ": nada cortado");
      }
    }
  } finally {
    await desenhar(antes);
    await p.setViewportSize({ width: 1100, height: 800 });
  }
});

// Opens each screen of the career's page at one size; the live bench comes last, on a page
// of its own, since the match it opens ends the day.
const ABRIR = {
  "escalação": () => abrirAba(p, "escalacao"),
  "ficha": async () => {
    await abrirAba(p, "elenco");
    await p.evaluate(() => abrirFicha(estado.elenco[0].id));
    await esperarNaPagina(p, () => document.querySelector("#ficha-mercado .ficha-contrato-linha") !== null, "a ficha");
  },
  "nome sob o ponteiro": async () => {
    await p.evaluate(() => fecharFicha());
    await p.hover("#tabela-elenco .nome-jogador >> nth=0");
  },
  "vestiário": async () => {
    await p.mouse.move(0, 0);
    await abrirAba(p, "vestiario");
  },
};

async function abrirBanco() {
  const q = await ambiente.contexto.newPage();
  await q.addInitScript({ content: ambiente.scriptDaPonte });
  await q.setViewportSize({ width: 1100, height: 800 });
  await q.goto(ambiente.base + "/index.html");
  await q.click("#btn-continuar");
  await q.locator("#tela-jogo").waitFor();
  await q.evaluate(() => avancar());
  await q.locator("#av-reservas .av-jog").first().waitFor();
  await q.evaluate(() => alternarPausa());
  return q;
}

test("as regras de aparência das telas, como a tabela as dá, nas duas medidas", async () => {
  const linhas = [];
  const inicio = await ambiente.contexto.newPage();
  const banco = await abrirBanco();
  try {
    await inicio.addInitScript({ content: ambiente.scriptDaPonte });
    for (const [largura, altura] of TAMANHOS) {
      await inicio.setViewportSize({ width: largura, height: altura });
      await inicio.goto(ambiente.base + "/index.html");
      await inicio.locator("#lista-clubes .clube-linha").first().waitFor();
      linhas.push(...await diferencas(inicio, "início"));
      await p.setViewportSize({ width: largura, height: altura });
      for (const [tela, abrir] of Object.entries(ABRIR)) {
        await abrir();
        linhas.push(...await diferencas(p, tela));
      }
      await banco.setViewportSize({ width: largura, height: altura });
      linhas.push(...await diferencas(banco, "banco"));
    }
  } finally {
    await inicio.close();
    await banco.close();
    await p.setViewportSize({ width: 1100, height: 800 });
  }
  assert.deepEqual(linhas, [], linhas.length + " regras diferem:\n" + linhas.join("\n"));
});

test("acima de 1180 px a escalação tem três colunas: campo, fora do time e tática", async () => {
  try {
    await p.setViewportSize({ width: 1200, height: 800 });
    await abrirAba(p, "escalacao");
    const tres = (l, a) => `${larguraDoCampo(l, a)}-${larguraDoCampoLargo(l, a)} 230-300 300+`;
    assert.deepEqual(await medidasQueDiferem(p, [["escalação", ".esc-layout", "colunas", tres]]), []);
    await p.setViewportSize({ width: 1180, height: 800 });
    assert.deepEqual(await medidasQueDiferem(p, [["escalação", ".esc-layout", "colunas", "* *"]]), []);
  } finally {
    await p.setViewportSize({ width: 1100, height: 800 });
  }
});

test("nas telas medidas nenhum nome sai cortado, nas duas medidas", async () => {
  const banco = await abrirBanco();
  try {
    for (const [largura, altura] of TAMANHOS) {
      const onde = largura + "×" + altura;
      await p.setViewportSize({ width: largura, height: altura });
      await banco.setViewportSize({ width: largura, height: altura });
      await abrirAba(p, "escalacao");
      // At the minimum size a long name in the lists may end in an ellipsis, with the whole
      // name as its tooltip (the scrolling tests see to that); at the window's own, none.
      const listas = largura === 1100 ? [[p, "#esc-reservas .nom", 10], [banco, ".av-banco .av-jog .nom", 18]] : [];
      for (const [pagina, seletor, minimo] of [...listas, [p, "#esc-reservas .fnum", 10],
        [p, "#esc-campo .cp-nome", 11], [banco, "#av-campinho .cp-nome", 11]]) {
        const r = await cortados(pagina, seletor);
        assert.ok(r.n >= minimo, onde + " " + seletor + ": " + r.n);
        assert.deepEqual(r.cortados, [], `${onde} ${seletor}: ${r.cortados.length} de ${r.n} cortados`);
      }
      await abrirAba(p, "elenco");
      await p.evaluate(() => abrirFicha(estado.elenco[0].id));
      await p.locator("#ficha-mercado .ficha-contrato-linha").first().waitFor();
      assert.deepEqual(await p.evaluate(() => {
        const c = document.querySelector(".ficha-caixa");
        return [c.scrollWidth - c.clientWidth, ...$$("#ficha-numeros > *, #ficha-grupos > *, #ficha-posicoes > *, .ficha-contrato-linha")
          .filter((e) => e.scrollWidth > e.clientWidth + 0.5).map((e) => e.textContent)];
      }), [0], onde + ": a ficha sem nada cortado nem rolagem de lado");
      await p.evaluate(() => fecharFicha());
      for (const [pagina, campo] of [[p, "#esc-campo"], [banco, "#av-campinho"]]) {
        const r = await pagina.evaluate(sobrepostosNaPagina, campo);
        assert.equal(r.n, 11, onde + " " + campo);
        assert.equal(r.sobrepostos, 0, onde + " " + campo + ": caixas umas sobre as outras");
      }
    }
  } finally {
    await banco.close();
    await p.setViewportSize({ width: 1100, height: 800 });
  }
});

// However long the card, its footer stays at the box's foot: the buttons and the fields
// whole in view, and the focus the card gives on "Fechar" (on the boy's name once the
// retirement is armed).
test("o rodapé da ficha inteiro à vista, de quem pode se aposentar, armado, de um garoto e de outro clube, nas duas medidas", async () => {
  const falhas = [];
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      falhas.push(...(await rodapesDaFichaQueFalham(p, largura + "×" + altura)).falhas);
    }
  } finally {
    await p.setViewportSize({ width: 1100, height: 800 });
  }
  assert.deepEqual(falhas, []);
});

test("as medidas mantidas fora da regra simples cortariam nomes ou esconderiam abas nas duas medidas", async (t) => {
  const banco = await abrirBanco();
  const contagens = [];
  const conta = async (pagina, rotulo, css, seletor) => {
    const r = await comARegra(pagina, css, () => cortados(pagina, seletor));
    contagens.push(`${rotulo}: ${r.cortados.length} de ${r.n} cortados`);
    return r;
  };
  try {
    for (const [largura, altura] of TAMANHOS) {
      const onde = largura + "×" + altura;
      await p.setViewportSize({ width: largura, height: altura });
      await banco.setViewportSize({ width: largura, height: altura });
      await abrirAba(p, "escalacao");
      const sob = await comARegra(p, ABAS_SIMPLES, () => p.evaluate(abasSobSalvar));
      contagens.push(`${onde} abas com 62 px e 10 px dos lados: ${sob} de 14 sob Salvar`);
      assert.ok(sob > 0, onde + ": as abas largas cabem");
      const medidas = [
        ...(largura > 1040 ? [[banco, "banco com a grade de três colunas", BANCO_SIMPLES, ".av-banco .av-jog .nom"]] : []),
        [p, "fora do time com a última coluna de 26 px", "#esc-reservas .av-jog { grid-template-columns: 30px minmax(0, 1fr) 26px 48px 26px; }", "#esc-reservas .fnum"],
        ...(largura <= 1040 ? [
          [p, "fora do time com o fôlego de 64 px", "#esc-reservas .av-jog { grid-template-columns: 30px minmax(0, 1fr) 26px 64px max-content; }", "#esc-reservas .nom"],
        ] : []),
        [banco, "campo do banco com o nome numa linha", NOME_EM_UMA_LINHA, "#av-campinho .cp-nome"],
      ];
      for (const [pagina, rotulo, css, seletor] of medidas) {
        const r = await conta(pagina, onde + " " + rotulo, css, seletor);
        assert.ok(r.cortados.length > 0, onde + " " + rotulo + ": nada cortado");
      }
    }
  } finally {
    for (const c of contagens) t.diagnostic(c);
    await banco.close();
    await p.setViewportSize({ width: 1100, height: 800 });
  }
});
