// The game's frame at the window's own size and at its minimum (1100×800, 1024×768): the
// tab bar whole, the advance locked while a day is on the road, what Space and Enter do
// where the focus is, the number fields checked before a command, the start screen's
// button in view and the dashboard's squad card.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, clubesAVista, esperarAsCargas, paginaComCarreiraNova, TAMANHOS, esperarNaPagina, TELAS_COM_CAMPOS, abrirTelaComCampos } from "./ambiente.mjs";

let ambiente, p;

before(async () => {
  ambiente = await abrirAmbiente("qv-tela-");
  p = await paginaComCarreiraNova(ambiente);
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// Every tab's box and its label's against the bar and the save and advance buttons.
function caixasDaBarra() {
  const caixa = (e) => {
    const r = e.getBoundingClientRect();
    return { esq: r.left, dir: r.right, topo: r.top, base: r.bottom };
  };
  const barra = document.querySelector("#atalhos");
  return {
    barra: caixa(barra),
    rolada: barra.scrollLeft,
    sobra: barra.scrollWidth - barra.clientWidth,
    salvar: caixa(document.querySelector("#btn-salvar")),
    avancar: caixa(document.querySelector("#btn-avancar")),
    abas: abasDaBarra().map((b) => ({ nome: b.dataset.aba, aba: caixa(b), rotulo: caixa(b.querySelector(".rot")) })),
  };
}

function conferirBarra(m, onde) {
  assert.equal(m.sobra, 0, onde + ": a barra não rola");
  assert.equal(m.rolada, 0, onde + ": a barra está no começo");
  assert.ok(m.salvar.dir <= m.avancar.esq && m.avancar.dir <= m.barra.dir, onde + ": os botões dentro da barra");
  for (const a of m.abas) {
    const quem = onde + " · " + a.nome;
    assert.ok(a.aba.esq >= m.barra.esq && a.aba.dir <= m.barra.dir, quem + ": a aba dentro da barra");
    assert.ok(a.aba.dir <= m.salvar.esq, quem + ": a aba antes de Salvar (" + a.aba.dir + " > " + m.salvar.esq + ")");
    assert.ok(a.rotulo.esq >= a.aba.esq && a.rotulo.dir <= a.aba.dir,
      quem + ": o rótulo inteiro dentro da aba (" + JSON.stringify(a) + ")");
  }
}

test("a barra de abas cabe inteira, sem aba sob os botões nem rótulo cortado, e o foco não a rola", async () => {
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    conferirBarra(await p.evaluate(caixasDaBarra), largura + "×" + altura);
    // The focus walks the bar as the keyboard would: nothing scrolls out of view.
    const n = await p.evaluate(() => abasDaBarra().length);
    for (let i = 0; i < n; i++) {
      await p.evaluate((k) => abasDaBarra()[k].focus(), i);
      conferirBarra(await p.evaluate(caixasDaBarra), largura + "×" + altura + " com o foco na aba " + (i + 1));
    }
    await p.evaluate(() => document.activeElement.blur());
  }
  await p.setViewportSize({ width: 1100, height: 800 });
});

test("da partida pulada ao resultado fechado, o avanço não anda: nem o botão, nem Espaço, nem Enter", async () => {
  // A page of its own on a fake clock: the save after the skip is held 2 s by the page's
  // own timer, the gap that a slow machine leaves between the whistle and the result.
  const q = await paginaComCarreiraNova(ambiente, async (pg) => {
    await pg.clock.install({ time: new Date("2026-12-17T12:00:00Z") });
    await pg.clock.pauseAt(new Date("2026-12-17T12:00:05Z"));
  });
  try {
    await q.setViewportSize({ width: 1100, height: 800 });
    await q.evaluate(() => avancar());
    assert.equal(await q.isVisible("#ao-vivo"), true, "o primeiro dia tem a partida do usuário");
    await q.evaluate(() => {
      window.__chamadas = [];
      const original = window.chamar;
      window.chamar = async (cmd, args) => {
        window.__chamadas.push(cmd);
        if (cmd === "salvar") await new Promise((r) => setTimeout(r, 2000));
        return original(cmd, args);
      };
    });
    await q.keyboard.press("Escape");
    await esperarNaPagina(q, () => document.querySelector("#ao-vivo").hidden && window.__chamadas.includes("salvar"),
      "o apito final");
    for (let passo = 0; passo < 4; passo++) {
      assert.equal(await q.isDisabled("#btn-avancar"), true, "o botão travado no passo " + passo);
      assert.equal(await q.isVisible("#modal"), false);
      await q.keyboard.press(" ");
      await q.keyboard.press("Enter");
      await q.evaluate(() => document.querySelector("#btn-avancar").click());
      await q.clock.runFor(400);
    }
    await q.clock.runFor(1000);
    await esperarNaPagina(q, () => !document.querySelector("#modal").hidden, "o resultado");
    assert.equal(await q.isDisabled("#btn-avancar"), true, "o botão travado sob o resultado");
    const chamadas = await q.evaluate(() => window.__chamadas);
    assert.deepEqual(chamadas.filter((c) => ["assistir", "avancar"].includes(c)), [], chamadas.join(", "));
    await q.click("#modal-fechar");
    assert.equal(await q.isDisabled("#btn-avancar"), false, "o resultado fechado libera o botão");
  } finally {
    await q.close();
  }
});

test("Espaço e Enter avançam com o foco num botão ou numa aba, e só os cabeçalhos, os dias do calendário e os campos ficam com a tecla", async () => {
  await p.setViewportSize({ width: 1100, height: 800 });
  await p.evaluate(() => {
    window.__avancos = 0;
    window.__antes = window.avancar;
    window.avancar = async () => { window.__avancos += 1; };
    window.__cliquesNaAba = 0;
    document.querySelector('#atalhos [data-aba="elenco"]').addEventListener("click", () => { window.__cliquesNaAba += 1; });
    window.__salvos = 0;
    document.querySelector("#btn-salvar").addEventListener("click", () => { window.__salvos += 1; });
  });
  const avancos = () => p.evaluate(() => window.__avancos);
  try {
    // A tab clicked, then Space and Enter: two advances, the tab not clicked again.
    await p.click('#atalhos [data-aba="elenco"]');
    await p.keyboard.press(" ");
    await p.keyboard.press("Enter");
    assert.equal(await avancos(), 2);
    assert.equal(await p.evaluate(() => window.__cliquesNaAba), 1);
    // The save button focused: Enter advances and saves nothing.
    await p.focus("#btn-salvar");
    await p.keyboard.press("Enter");
    await p.keyboard.press(" ");
    assert.equal(await avancos(), 4);
    assert.equal(await p.evaluate(() => window.__salvos), 0);

    // A sortable header sorts and advances nothing.
    await p.locator("#tabela-elenco th[data-col]").first().waitFor();
    await p.focus("#tabela-elenco th[data-col]");
    await p.keyboard.press(" ");
    await esperarNaPagina(p, () => document.querySelectorAll("#tabela-elenco th.ordenando").length === 1, "a coluna ordenada");
    assert.equal(await avancos(), 4);
    // A calendar day opens its round and advances nothing.
    await p.evaluate(() => mostrarAba("calendario"));
    const dia = p.locator('section[data-aba="calendario"] [role="button"][tabindex]').first();
    await dia.waitFor();
    await dia.focus();
    await p.keyboard.press("Enter");
    assert.equal(await avancos(), 4);
    // Inside a number field the keys are the field's.
    await p.evaluate(() => mostrarAba("mercado"));
    await p.focus("#f-idade");
    await p.keyboard.press(" ");
    await p.keyboard.press("Enter");
    assert.equal(await avancos(), 4);
  } finally {
    await p.evaluate(() => {
      window.avancar = window.__antes;
      document.activeElement.blur();
      mostrarAba("clube");
    });
  }
});

// A market filter out of its range: the field's value and the hint that it must carry.
const FORA_DA_FAIXA = [
  ["#f-idade", "-5", "Use um número inteiro de 16 a 42."],
  ["#f-habilidade", "999", "Use um número inteiro de 1 a 99."],
  ["#f-valor", "-1", "Use um número inteiro a partir de 0."],
  ["#f-idade", "20.5", "Use um número inteiro de 16 a 42."],
];

test("um campo numérico fora da faixa dá a dica em português, não envia nada e não deixa a lista antiga como resposta", async () => {
  await p.evaluate(() => mostrarAba("mercado"));
  await p.locator("#tabela-mercado tbody tr").first().waitFor();
  await p.evaluate(() => {
    window.__chamadas = [];
    window.__antesChamar = window.chamar;
    window.chamar = (cmd, args) => {
      window.__chamadas.push(cmd);
      return window.__antesChamar(cmd, args);
    };
  });
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      for (const [campo, valor, dica] of FORA_DA_FAIXA) {
        const onde = largura + "×" + altura + " · " + campo + " = " + valor;
        await p.fill(campo, valor);
        // The typing's own search, a moment later, is this one now.
        await p.evaluate(() => {
          clearTimeout(mercadoTimer);
          window.__chamadas = [];
          return carregarMercado();
        });
        const r = await p.evaluate((s) => {
          const campo = document.querySelector(s);
          const dica = campo.nextElementSibling;
          const caixa = (e) => e.getBoundingClientRect();
          return {
            dica: dica && dica.classList.contains("dica-campo") && !dica.hidden ? dica.textContent : null,
            campo: caixa(campo).toJSON(), caixaDaDica: dica ? caixa(dica).toJSON() : null,
            linhas: document.querySelectorAll("#tabela-mercado tbody tr").length,
            vazio: document.querySelector("#merc-vazio").hidden ? null : document.querySelector("#merc-vazio").textContent,
            status: document.querySelector("#status").textContent,
            chamadas: window.__chamadas,
          };
        }, campo);
        assert.equal(r.dica, dica, onde);
        assert.ok(!r.chamadas.includes("mercado_buscar"), onde + ": nada enviado (" + r.chamadas.join(", ") + ")");
        assert.equal(r.linhas, 0, onde + ": a lista anterior não fica como resposta");
        assert.equal(r.vazio, "Corrija o filtro marcado: nada foi buscado.", onde);
        assert.ok(!r.status.startsWith("Erro"), onde + ": " + r.status);
        // The hint under its field, inside the window.
        assert.ok(r.caixaDaDica.top >= r.campo.bottom - 1 && r.caixaDaDica.left < r.campo.right &&
          r.caixaDaDica.right > r.campo.left && r.caixaDaDica.right <= largura, onde + ": " + JSON.stringify(r));
        await p.fill(campo, "");
        await p.evaluate(() => {
          clearTimeout(mercadoTimer);
          return carregarMercado();
        });
      }
    }
    // Back in range: the hint goes, the search goes out and the rows come back.
    await p.evaluate(() => { window.__chamadas = []; });
    await p.evaluate(() => carregarMercado());
    assert.ok(await p.evaluate(() => window.__chamadas.includes("mercado_buscar")));
    assert.ok(await p.evaluate(() => document.querySelectorAll("#tabela-mercado tbody tr").length) > 0);
    assert.equal(await p.evaluate(() => document.querySelectorAll(".dica-campo:not([hidden])").length), 0);

    // A refusal of the core stays on the status line, a search answered after it included:
    // the line always reads the last message written.
    await p.evaluate(async () => {
      const filtro = { ...filtroAtual(), idade_max: -5 };
      await chamar("mercado_buscar", { filtro }).catch(() => {});
    });
    const recusa = await p.textContent("#status");
    assert.match(recusa, /^Erro: /);
    await p.evaluate(() => carregarMercado());
    assert.equal(await p.textContent("#status"), recusa);
    // A search that the core refuses clears the rows it would replace.
    await p.evaluate(async () => {
      const original = window.chamar;
      window.chamar = (cmd, args) => (cmd === "mercado_buscar" ? Promise.reject("recusada") : original(cmd, args));
      await carregarMercado().catch(() => {});
      window.chamar = original;
    });
    assert.equal(await p.evaluate(() => document.querySelectorAll("#tabela-mercado tbody tr").length), 0);
    assert.equal(await p.textContent("#merc-vazio"), "A busca foi recusada: veja o motivo na linha de status.");
  } finally {
    await p.evaluate(() => {
      window.chamar = window.__antesChamar;
      mostrarAba("clube");
    });
  }
});

test("a tela inicial mostra Começar carreira sem rolar e nomeia as colunas da lista de clubes", async () => {
  const q = await ambiente.contexto.newPage();
  try {
    await q.addInitScript({ content: ambiente.scriptDaPonte });
    for (const [largura, altura] of TAMANHOS) {
      await q.setViewportSize({ width: largura, height: altura });
      await q.goto(ambiente.base + "/index.html");
      await q.locator("#lista-clubes .clube-linha").first().waitFor();
      const r = await q.evaluate(() => {
        const caixa = (s) => document.querySelector(s).getBoundingClientRect().toJSON();
        const cab = document.querySelector("#lista-clubes .clubes-cabecalho");
        const linha = document.querySelector("#lista-clubes .clube-linha");
        return {
          botao: caixa("#btn-comecar"), inicio: caixa(".inicio-caixa"),
          lista: caixa("#lista-clubes"), ranking: caixa("#campo-ranking"),
          rolada: document.querySelector(".inicio-caixa").scrollTop + document.scrollingElement.scrollTop,
          nomes: cab ? Array.from(cab.children, (c) => c.textContent) : null,
          // each name's right edge over its column's figures
          bordas: cab ? Array.from(cab.children, (c, i) => [c.getBoundingClientRect().right,
            linha.children[i].getBoundingClientRect().right]).slice(2) : null,
        };
      });
      const onde = largura + "×" + altura;
      assert.equal(r.rolada, 0, onde);
      assert.ok(r.botao.top >= 0 && r.botao.bottom <= altura && r.botao.right <= largura,
        onde + ": o botão na janela (" + JSON.stringify(r.botao) + ")");
      assert.ok(r.botao.bottom <= r.inicio.bottom, onde + ": o botão dentro da caixa sem rolar");
      assert.ok(r.lista.bottom <= r.ranking.top && r.lista.height >= 150, onde + ": a lista inteira acima do ranking");
      assert.deepEqual(r.nomes, ["", "Clube", "Força", "Estádio", "Caixa"], onde);
      for (const [nome, numero] of r.bordas) assert.ok(Math.abs(nome - numero) <= 1, onde + ": " + r.bordas);
    }
  } finally {
    await q.close();
  }
});

// With the box's spacing and the crests lowered 5 px against the text the list shows fewer
// clubs whole (it scrolls for the rest): nothing is cut and no control hidden.
test("a tela inicial mostra ao menos 5 clubes a 1100×800 e 4 a 1024×768, com Começar carreira e os créditos inteiros", async () => {
  const q = await ambiente.contexto.newPage();
  try {
    await q.addInitScript({ content: ambiente.scriptDaPonte });
    for (const [[largura, altura], minimo] of [[TAMANHOS[0], 5], [TAMANHOS[1], 4]]) {
      await q.setViewportSize({ width: largura, height: altura });
      await q.goto(ambiente.base + "/index.html");
      await q.locator("#lista-clubes .clube-linha").first().waitFor();
      await esperarNaPagina(q, () => document.querySelector("#creditos-base").textContent !== "", "os créditos");
      // With a club picked and a message in the box, as when a career is being created.
      for (const passo of ["inicial", "escolhido"]) {
        if (passo === "escolhido") {
          await q.click("#lista-clubes .clube-linha >> nth=1");
          await q.evaluate(() => status("Criando a carreira..."));
        }
        const r = await q.evaluate(clubesAVista);
        const onde = `${largura}×${altura} ${passo}: ` + JSON.stringify(r);
        assert.ok(r.total >= minimo, onde);
        if (passo === "inicial") assert.ok(r.inteiros >= minimo, onde);
        assert.equal(r.rolada, 0, onde);
        assert.ok(r.rolavel <= 0, onde);
        assert.ok(r.botao, onde);
        assert.ok(r.creditos, onde);
      }
    }
  } finally {
    await q.close();
  }
});

test("o cartão Elenco mostra a média dos 11 melhores, a mesma força que as listas de clubes mostram", async () => {
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    const r = await p.evaluate(async () => {
      aplicarPainel(await chamar("painel"));
      const meu = (await chamar("clubes")).find((c) => c.id === estado.painel.clube);
      const cartao = document.querySelector("#clube-forca");
      return { texto: cartao.textContent, forca: meu.forca, classe: cartao.className, altura: cartao.getBoundingClientRect().height };
    });
    assert.notEqual(r.texto, "-");
    assert.equal(r.texto, String(r.forca));
    assert.ok(r.forca > 0 && r.altura > 0, JSON.stringify(r));
    assert.match(r.classe, /\b(bom|medio|ruim)\b/);
  }
});

test("o cabeçalho preso da tabela fica por cima da linha que rola sob ele, com a sua linha de baixo", async () => {
  await p.evaluate(() => mostrarAba("tabela"));
  await p.locator("#tabela-classificacao tbody tr").nth(10).waitFor();
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      const r = await p.evaluate(() => {
        const painel = document.querySelector("#painel");
        const tabela = document.querySelector("#tabela-classificacao");
        // Scroll until the fifth row lies where the header is stuck.
        painel.scrollTop = 0;
        const topoDoPainel = painel.getBoundingClientRect().top;
        const quinta = tabela.querySelectorAll("tbody tr")[4].getBoundingClientRect().top;
        painel.scrollTop = quinta - topoDoPainel;
        const cab = tabela.querySelector("thead th").getBoundingClientRect();
        const fora = Array.from(tabela.querySelectorAll("thead th")).filter((th) => {
          const c = th.getBoundingClientRect();
          const achado = document.elementFromPoint(c.left + c.width / 2, c.top + c.height / 2);
          return !achado || !achado.closest("thead");
        }).map((th) => th.textContent);
        const th = getComputedStyle(tabela.querySelector("thead th"));
        return { topo: cab.top - topoDoPainel, fora, linha: th.boxShadow + " | " + th.borderBottomWidth, rolou: painel.scrollTop };
      });
      const onde = largura + "×" + altura;
      assert.ok(r.rolou > 0, onde + ": o painel rolou");
      assert.ok(Math.abs(r.topo) <= 1, onde + ": o cabeçalho preso no alto (" + r.topo + ")");
      assert.deepEqual(r.fora, [], onde + ": cabeçalhos cobertos pela linha de baixo");
      assert.match(r.linha, /inset/, onde + ": a linha de baixo desenhada pela própria célula");
    }
  } finally {
    await p.evaluate(() => {
      document.querySelector("#painel").scrollTop = 0;
      mostrarAba("clube");
    });
  }
});

test("os campos de dinheiro leem a soma como a página escreve dinheiro, ao lado do campo", async () => {
  await p.evaluate(() => mostrarAba("mercado"));
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      for (const [digitado, lido] of [["18680026", "R$ 18,7 mi"], ["250000", "R$ 250 mil"], ["", ""]]) {
        await p.fill("#f-valor", digitado);
        const r = await p.evaluate(() => {
          clearTimeout(mercadoTimer);
          const campo = document.querySelector("#f-valor").getBoundingClientRect();
          const leitura = document.querySelector(".dinheiro-lido[data-campo='f-valor']");
          const l = leitura.getBoundingClientRect();
          return { texto: leitura.textContent, ao_lado: l.width === 0 || (l.left >= campo.right - 1 && l.right <= window.innerWidth) };
        });
        assert.equal(r.texto, lido, largura + " · " + digitado);
        assert.ok(r.ao_lado, largura + " · " + digitado);
      }
    }
  } finally {
    await p.evaluate(() => carregarMercado().then(() => mostrarAba("clube")));
  }
});

// The lines of text in each cell of the market's header and first rows: a cell whose
// text wraps makes the row double height.
function linhasDoMercado() {
  // Text boxes of one line overlap in height (a smaller type beside a larger one too);
  // a wrapped text starts a box below the bottom of the line before it.
  const linhas = (cel) => {
    const caixas = [];
    const andar = document.createTreeWalker(cel, NodeFilter.SHOW_TEXT);
    for (let t = andar.nextNode(); t; t = andar.nextNode()) {
      const r = document.createRange();
      r.selectNodeContents(t);
      caixas.push(...[...r.getClientRects()].filter((q) => q.width > 0));
    }
    caixas.sort((a, b) => a.top - b.top);
    let n = 0, fundo = -Infinity;
    for (const q of caixas) {
      if (q.top >= fundo - 1) n += 1;
      fundo = Math.max(fundo, q.bottom);
    }
    return n;
  };
  const tabela = document.querySelector("#tabela-mercado");
  const celulas = [...tabela.querySelectorAll("thead th"), ...[...tabela.querySelectorAll("tbody tr")].slice(0, 15).flatMap((tr) => [...tr.cells])];
  const alturas = [...tabela.querySelectorAll("tbody tr")].map((tr) => tr.getBoundingClientRect().height);
  const painel = document.querySelector("#painel");
  return {
    quebradas: celulas.filter((c) => linhas(c) > 1).map((c) => c.textContent),
    alturas: [Math.min(...alturas), Math.max(...alturas)], n: alturas.length,
    sobra: painel.scrollWidth - painel.clientWidth,
  };
}

test("no mercado, os valores numa linha só: cada linha da tabela com a altura de uma, nas duas medidas", async () => {
  await p.evaluate(() => mostrarAba("mercado"));
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      await p.evaluate(() => carregarMercado());
      await p.locator("#tabela-mercado tbody tr").nth(14).waitFor();
      const r = await p.evaluate(linhasDoMercado);
      const onde = `${largura}×${altura}: ` + JSON.stringify(r);
      assert.deepEqual(r.quebradas, [], onde);
      assert.ok(r.alturas[1] - r.alturas[0] <= 1, onde);
      assert.ok(r.alturas[1] < 34, onde);
      assert.equal(r.sobra, 0, onde + ": a tabela cabe sem rolar de lado");
    }
  } finally {
    await p.evaluate(() => mostrarAba("clube"));
  }
});

test("os nomes das obras em título: as preposições ficam minúsculas", async () => {
  await p.setViewportSize({ width: 1024, height: 768 });
  await p.evaluate(() => mostrarAba("financas"));
  await p.locator(".obra-topo b").nth(2).waitFor();
  try {
    assert.deepEqual(await p.evaluate(() => $$(".obra-topo b").map((b) => b.textContent)),
      ["Estádio", "Categorias de Base", "Centro de Treinamento"]);
  } finally {
    await p.evaluate(() => mostrarAba("clube"));
  }
});

test("os grupos da Copa do Mundo nomeiam a coluna das nações Seleção; os continentais seguem com Clube", async () => {
  const r = await p.evaluate(() => {
    const antes = selNac.m;
    const grupo = { nome: "A", seu: false, tabela: [{ posicao: 1, sigla: "BRA", clube: "Brasil", pontos: 3, jogos: 1, saldo: 2, voce: false }] };
    selNac.m = { nome: "Copa do Mundo", seu_status: "", em_andamento: true, proxima_fase: "2ª rodada", campeao: null,
      sua: false, grupos: [grupo], fases: [], artilheiros: [] };
    desenharMundial();
    const mundial = $$("#sel-mundial-grupos th").map((th) => th.textContent);
    selNac.m = antes;
    return { mundial, continental: Array.from(tabelaDeGrupo(grupo).querySelectorAll("th"), (th) => th.textContent) };
  });
  assert.deepEqual(r.mundial, ["#", "Seleção", "P", "J", "SG"]);
  assert.deepEqual(r.continental, ["#", "Clube", "P", "J", "SG"]);
});

test("o calendário marca um jogo de grupo continental como continental, não como copa", async () => {
  const r = await p.evaluate(() => {
    const antes = cal.continentais;
    const jogo = { seu_jogo: true, mandante: estado.painel.clube_nome, visitante: "Rival", sigla_m: "AAA", sigla_v: "RIV", placar: null };
    cal.continentais = [{ nome: "Liga do Continente", grupos: [{ seu: true, rodadas: [[jogo]] }],
      datas_dos_grupos: [{ ano: 2026, mes: 3, dia: 4 }], fases: [{ nome: "Oitavas de final", quando: { ano: 2026, mes: 5, dia: 6 }, jogos: [jogo] }] }];
    const marcas = seusJogosContinentais().map((e) => celulaDoDia(e.data.dia, e).querySelector(".cal-rod").textContent);
    cal.continentais = antes;
    return marcas;
  });
  assert.deepEqual(r, ["🌍 grupos", "🌍 mata-mata"]);
});

test("na partida assistida, os outros jogos levam o nome da divisão só num dia de liga, nunca repetido", async () => {
  const r = await p.evaluate(() => {
    const jogo = (divisao, n) => ({ divisao, mandante: "M" + n, visitante: "V" + n, sigla_m: "M" + n, sigla_v: "V" + n, gols: [] });
    const titulos = (divisoes) => {
      viva = { e: { outros: divisoes.map(jogo) }, linhas: [] };
      montarOutrosJogos();
      const lista = $$("#av-lista .av-div").map((d) => d.textContent);
      const linhas = document.querySelectorAll("#av-lista .av-jogo").length;
      viva = null;
      $("#av-lista").replaceChildren();
      return { lista, linhas };
    };
    return { liga: titulos([1, 1, 2, 2]), estaduais: titulos([1, 3, 1, 2, 3]) };
  });
  assert.deepEqual(r.liga, { lista: ["Série A", "Série B"], linhas: 4 });
  assert.deepEqual(r.estaduais, { lista: [], linhas: 5 });
});

test("na partida assistida, os nomes dos outros jogos aparecem inteiros nas duas medidas, não cortados num prefixo igual", async () => {
  const q = await paginaComCarreiraNova(ambiente);
  try {
    await q.evaluate(() => avancar());
    await q.locator("#av-lista .av-jogo").first().waitFor();
    await q.evaluate(() => alternarPausa());
    for (const [largura, altura] of TAMANHOS) {
      await q.setViewportSize({ width: largura, height: altura });
      const r = await q.evaluate(() => {
        const nomes = $$("#av-lista .av-jogo .m, #av-lista .av-jogo .v");
        return {
          n: nomes.length,
          cortados: nomes.filter((c) => c.scrollWidth > c.clientWidth + 0.5 || c.scrollHeight > c.clientHeight + 0.5)
            .map((c) => c.textContent),
          lateral: document.querySelector(".av-lateral").getBoundingClientRect().width,
        };
      });
      assert.ok(r.n > 20, JSON.stringify(r));
      assert.deepEqual(r.cortados, [], `${largura}×${altura} (coluna de ${r.lateral.toFixed(0)} px): ${r.cortados.length} de ${r.n} cortados`);
    }
  } finally {
    await q.evaluate(() => pularViva());
    await esperarNaPagina(q, () => !document.querySelector("#modal").hidden, "o resultado");
    await q.close();
  }
});

test("os dias depois da última rodada da liga se chamam Rodada e o número, e um dia sem outros jogos não mostra o título vazio", async () => {
  const r = await p.evaluate(() => {
    const rodadas = estado.painel.rodadas_da_divisao;
    const dia = (rodada, jogos) => ({ rodada, meio_de_semana: false, seu_jogo: null, mensagens: [], copa: [],
      continental: [], jogos, selecao: [], ao_vivo: [] });
    const ler = (r) => {
      mostrarResultado(r);
      const saida = [$("#modal-titulo").textContent, !$("#modal-jogos-titulo").hidden];
      $("#modal").hidden = true;
      return saida;
    };
    const outro = [{ mandante: "A", visitante: "B", placar: [1, 0], seu_jogo: false }];
    const contada = (r) => {
      iniciarAoVivo({ ...r, ao_vivo: [{ divisao: 1, torneio: "", mandante: "A", visitante: "B", sigla_m: "AAA",
        sigla_v: "BBB", publico: 1000, seu_jogo: false, lances: [], craque: null }], por_minuto: [], tem_quadros: false });
      const titulo = $("#av-titulo").textContent;
      encerrarAoVivo();
      fecharAoVivo();
      $("#modal").hidden = true;
      return titulo;
    };
    return { rodadas, ultima: ler(dia(rodadas, outro)), depois: ler(dia(rodadas + 2, [])), comJogos: ler(dia(rodadas + 1, outro)),
      contada: contada(dia(rodadas + 3, [])) };
  });
  assert.ok(r.rodadas > 0);
  assert.deepEqual(r.ultima, ["Rodada " + r.rodadas, true]);
  assert.deepEqual(r.depois, ["Rodada " + (r.rodadas + 2), false]);
  assert.deepEqual(r.comJogos, ["Rodada " + (r.rodadas + 1), true]);
  assert.equal(r.contada, "Rodada " + (r.rodadas + 3));
});

test("as vagas e os reservas da escalação são botões de tipo button", async () => {
  await p.evaluate(() => mostrarAba("escalacao"));
  await p.locator("#esc-campo [data-vaga]").first().waitFor();
  try {
    const tipos = await p.evaluate(() => $$("#esc-campo button[data-vaga], #esc-reservas button").map((b) => b.getAttribute("type")));
    assert.ok(tipos.length >= 11);
    assert.deepEqual([...new Set(tipos)], ["button"]);
  } finally {
    await p.evaluate(() => mostrarAba("clube"));
  }
});

// Every list and number field on screen (the search field too), with what goes wrong with
// it: out of its box or the window, over a neighbour of its row, its text cut; and its look.
function camposNaTela() {
  const caixa = (e) => e.getBoundingClientRect();
  const visivel = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  const cruzam = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
  const pincel = document.createElement("canvas").getContext("2d");
  const larguraDe = (e, texto) => {
    pincel.font = getComputedStyle(e).font;
    return pincel.measureText(texto).width;
  };
  // The room a field has for its text, as the field itself lays it out: one digit, spaced
  // wider and wider until the field has to scroll it.
  const espacoDe = (e) => {
    const [valor, espaco] = [e.value, e.style.letterSpacing];
    e.value = "9";
    let [cabe, nao] = [0, 400];
    while (nao - cabe > 0.25) {
      const meio = (cabe + nao) / 2;
      e.style.letterSpacing = meio + "px";
      if (e.scrollWidth > e.clientWidth) nao = meio;
      else cabe = meio;
    }
    [e.value, e.style.letterSpacing] = [valor, espaco];
    return larguraDe(e, "9") + cabe;
  };
  // The size a list takes to show every line whole (or, with `so`, that one): a copy free
  // to take its own width beside it.
  const pedidaPor = (lista, so) => {
    const copia = lista.cloneNode(!so);
    copia.removeAttribute("id");
    if (so) copia.append(new Option(so));
    copia.style.cssText = "position: absolute; visibility: hidden; width: auto; min-width: 0; max-width: none";
    lista.parentElement.append(copia);
    const r = caixa(copia);
    copia.remove();
    return r;
  };
  const LINHAS = ".esc-formacoes, .controles, .batedores, .merc-filtros, .neg-campo, .ficha-rodape";
  return [...document.querySelectorAll("select, input[type=number], input[type=search]")].filter(visivel).map((e) => {
    // Brought into view as the player would scroll to it: then wholly inside its box.
    e.scrollIntoView({ block: "nearest", inline: "nearest" });
    const r = caixa(e);
    const falhas = [];
    const moldura = e.closest(".modal-caixa") || document.querySelector("#painel");
    const m = caixa(moldura);
    const [esq, topo] = [m.left + moldura.clientLeft, m.top + moldura.clientTop];
    if (r.left < esq - 0.5 || r.right > esq + moldura.clientWidth + 0.5 ||
        r.top < topo - 0.5 || r.bottom > topo + moldura.clientHeight + 0.5) falhas.push("fora da caixa");
    if (r.left < 0 || r.right > innerWidth || r.top < 0 || r.bottom > innerHeight) falhas.push("fora da janela");
    const linha = e.closest(LINHAS);
    if (linha) {
      const l = caixa(linha);
      if (r.left < l.left - 0.5 || r.right > l.right + 0.5) falhas.push("fora da linha");
      const meu = [...linha.children].find((c) => c.contains(e));
      for (const outro of linha.children) {
        if (outro !== meu && visivel(outro) && cruzam(caixa(meu), caixa(outro))) {
          falhas.push("sobre " + (outro.id || outro.textContent.trim().slice(0, 20)));
        }
      }
    }
    if (e.tagName === "SELECT") {
      // A taker's list takes its column, and "Automático — hoje: " with a long name may not
      // fit it: its chosen line then shows whole in its tooltip. Any other list shows
      // whichever line is chosen.
      const escolhida = e.selectedOptions[0] ? e.selectedOptions[0].text : "";
      const batedor = e.closest(".batedor");
      const pedida = pedidaPor(e, batedor ? escolhida : null);
      if (pedida.height > r.height + 0.5 || (pedida.width > r.width + 0.5 && !(batedor && e.title === escolhida))) {
        falhas.push("cortado: " + escolhida + " pede " + pedida.width.toFixed(1) + " × " +
          pedida.height.toFixed(1) + " em " + r.width.toFixed(1) + " × " + r.height.toFixed(1));
      }
    } else {
      const texto = e.value || e.placeholder;
      if (larguraDe(e, texto) > espacoDe(e) || e.scrollHeight > e.clientHeight) falhas.push("cortado: " + texto);
    }
    const c = getComputedStyle(e);
    return { id: e.id, falhas, fundo: c.backgroundColor, cor: c.color, borda: c.borderTopWidth + " " + c.borderTopStyle + " " + c.borderTopColor };
  });
}

// The focus ring of a list or number field, inside its box.
function anelDeFoco(seletor) {
  const e = document.querySelector(seletor);
  e.focus();
  const c = getComputedStyle(e);
  const anel = [c.outlineWidth, c.outlineStyle, c.outlineColor, c.outlineOffset].join(" ");
  e.blur();
  return anel;
}

const VERDE_ESCURO = "rgb(13, 58, 32)";
const TEXTO = "rgb(238, 242, 238)";
const BORDA = "1px solid rgb(43, 95, 63)";
// The player card's asking price keeps a look of its own; the search field is a text field.
const FUNDO_PROPRIO = { "ficha-preco": "rgb(11, 38, 23)", "f-texto": "rgb(10, 32, 20)" };

test("listas e campos numéricos no verde-escuro do jogo, com o anel de 2 px por dentro; nada cortado nem sobre o vizinho, nas duas medidas", async () => {
  const vistos = new Set();
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      for (const tela of Object.keys(TELAS_COM_CAMPOS)) {
        const onde = largura + "×" + altura + " · " + tela;
        await abrirTelaComCampos(p, tela, onde);
        const campos = await p.evaluate(camposNaTela);
        assert.ok(campos.length > 0, onde + ": algum campo na tela");
        for (const c of campos) {
          vistos.add(c.id);
          assert.deepEqual(c.falhas, [], onde + " · #" + c.id);
          assert.deepEqual([c.fundo, c.cor, c.borda], [FUNDO_PROPRIO[c.id] || VERDE_ESCURO, TEXTO, BORDA], onde + " · #" + c.id);
          if (c.id !== "f-texto") {
            assert.equal(await p.evaluate(anelDeFoco, "#" + c.id), "2px solid rgb(255, 210, 74) -2px", onde + " · #" + c.id);
          }
        }
      }
      await p.evaluate(() => fecharFicha());
    }
  } finally {
    await p.evaluate(() => { fecharNegociacao(); fecharFicha(); mostrarAba("clube"); });
  }
  for (const id of ["esc-formacao", "s-penalti", "s-falta", "s-escanteio", "f-texto", "f-posicao", "f-pais", "f-divisao",
    "f-idade", "f-habilidade", "f-valor", "tab-campeonato", "copa-pais", "neg-valor", "neg-salario", "neg-anos",
    "neg-participacao", "ficha-preco"]) {
    assert.ok(vistos.has(id), "#" + id + " medido");
  }
});

// A calendar arrow at the season's end: dimmed to a third, with the ordinary pointer (a
// month with nothing before it is not a refusal).
test("a seta do calendário no primeiro mês: apagada a 35 % e o cursor comum", async () => {
  await esperarAsCargas(p, () => p.evaluate(() => mostrarAba("calendario")), "o calendário");
  const r = await p.evaluate(() => {
    const b = document.querySelector("#cal-anterior");
    const c = getComputedStyle(b);
    return [b.disabled, c.opacity, c.cursor];
  });
  await p.evaluate(() => mostrarAba("clube"));
  assert.deepEqual(r, [true, "0.35", "default"]);
});
