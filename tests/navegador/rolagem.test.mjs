// What a player meets every day at the window's own size and at its minimum (1100×800,
// 1024×768), judged by geometry: a tab opened starts at its top, a long day's result keeps
// its title and its "Continuar" in view while its body scrolls, and a name cut with an
// ellipsis carries its whole text as a tooltip.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, esperarAsCargas, paginaComCarreiraNova, TAMANHOS, esperarNaPagina, esperarOResultadoOuvir } from "./ambiente.mjs";

let ambiente, p;

before(async () => {
  ambiente = await abrirAmbiente("qv-rolagem-");
  p = await paginaComCarreiraNova(ambiente);
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// ---------------------------------------------------------------- a tab opens at its top

// Opens a tab by its button and waits for its loads and its rows; answers nothing.
async function abrirPeloBotao(nome, linhas) {
  await esperarAsCargas(p, () => p.click(`#atalhos .atalho[data-aba="${nome}"]`), "a aba " + nome);
  await esperarNaPagina(p, (s) => document.querySelectorAll(s).length > 5, "as linhas de " + nome, linhas);
}

// Scrolls the main area to its bottom and answers how far it went.
async function rolarPainelAteOFim() {
  return p.evaluate(() => {
    const painel = document.querySelector("#painel");
    painel.scrollTop = painel.scrollHeight;
    return painel.scrollTop;
  });
}

// The main area's scroll and whether each box of `seletor` lies wholly in its visible part
// and in the window.
function caixasAVista(seletor) {
  const painel = document.querySelector("#painel");
  const v = painel.getBoundingClientRect();
  const topo = v.top + painel.clientTop, base = topo + painel.clientHeight;
  const caixas = Array.from(document.querySelectorAll(seletor)).map((e) => e.getBoundingClientRect());
  return {
    rolada: painel.scrollTop,
    n: caixas.length,
    fora: caixas.filter((r) => r.top < topo - 0.5 || r.bottom > base + 0.5 || r.bottom > innerHeight || r.right > innerWidth)
      .map((r) => [Math.round(r.top), Math.round(r.bottom)]),
  };
}

test("uma aba aberta começa do topo: pelo clique, pela tecla e pelo Continuar do dia; um redesenho sem abrir guarda o lugar", async () => {
  const cartoes = '.aba-conteudo[data-aba="clube"] .cartoes > .cartao';
  const rolada = () => p.evaluate(() => document.querySelector("#painel").scrollTop);
  // A dashboard some days into a career, with its fourteen lines of news: taller than the window.
  await p.evaluate(() => aplicarPainel({ ...estado.painel,
    historico: Array.from({ length: 14 }, (_, i) => "Rodada " + (i + 1) + ": o clube venceu fora de casa por 2 x 1.") }));
  const falhas = [];
  const conferir = (onde, visto, esperado) => {
    if (JSON.stringify(visto) !== JSON.stringify(esperado)) falhas.push(onde + ": " + JSON.stringify(visto));
  };
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });

    // The market scrolled down, then Clube by its button: the five status cards in view.
    await abrirPeloBotao("mercado", "#tabela-mercado tbody tr");
    assert.ok(await rolarPainelAteOFim() > 100, onde + ": o mercado rola");
    await p.click('#atalhos .atalho[data-aba="clube"]');
    const clube = await p.evaluate(caixasAVista, cartoes);
    assert.equal(clube.n, 5, onde);
    conferir(onde + ": o Clube aberto do topo, os cinco cartões à vista", [clube.rolada, clube.fora], [0, []]);

    // The squad scrolled down, then the line-up by its key: the whole pitch in view.
    await abrirPeloBotao("elenco", "#tabela-elenco tbody tr");
    assert.ok(await rolarPainelAteOFim() > 100, onde + ": o elenco rola");
    await p.keyboard.press("2");
    await p.locator("#esc-campo .cp-jog").first().waitFor();
    const campo = await p.evaluate(caixasAVista, "#esc-campo");
    conferir(onde + ": a Escalação aberta do topo, o campinho inteiro", [campo.n, campo.rolada, campo.fora], [1, 0, []]);

    // The market scrolled behind a day's result: its "Continuar" reloads the market from the top.
    await abrirPeloBotao("mercado", "#tabela-mercado tbody tr");
    assert.ok(await rolarPainelAteOFim() > 100, onde);
    await p.evaluate(() => mostrarResultado({ rodada: 3, meio_de_semana: false, seu_jogo: null, mensagens: [], copa: [],
      continental: [], jogos: [], selecao: [] }));
    await p.click("#modal-fechar");
    conferir(onde + ": o mercado recarregado do topo", await rolada(), 0);
    await esperarNaPagina(p, () => document.querySelectorAll("#tabela-mercado tbody tr").length > 5, "o mercado recarregado");
    conferir(onde + ": e continua no topo", await rolada(), 0);

    // The same tab redrawn without being opened (its own reload) keeps the player's place.
    await abrirPeloBotao("elenco", "#tabela-elenco tbody tr");
    const lugar = await rolarPainelAteOFim();
    assert.ok(lugar > 100, onde);
    await p.evaluate(() => carregarElenco());
    conferir(onde + ": o redesenho do elenco guarda o lugar", await rolada(), lugar);

    // The clubs' list scrolled down, then a club's page: it opens at its top, its name in view.
    await abrirPeloBotao("times", "#times-grade .time-cartao");
    assert.ok(await rolarPainelAteOFim() > 100, onde + ": a lista de times rola");
    await esperarAsCargas(p, () => p.click("#times-grade .time-cartao:not(.seu) >> nth=-1"), "a página do clube");
    const pagina = await p.evaluate(caixasAVista, "#tc-nome");
    conferir(onde + ": a página do clube aberta do topo", [pagina.n, pagina.rolada, pagina.fora], [1, 0, []]);
    await p.keyboard.press("Escape");
    await esperarNaPagina(p, () => !document.querySelector("#times-lista").hidden, "a lista de times de volta");
  }
  await p.click('#atalhos .atalho[data-aba="clube"]');
  assert.deepEqual(falhas, []);
});

// ---------------------------------------------------------------- the result of a long day

const CIDADES = ["Itaquaquecetuba", "Pindamonhangaba", "Carapicuíba", "Guaratinguetá", "Jaboatão dos Guararapes",
  "Florianópolis", "Campos dos Goytacazes", "Feira de Santana", "São José dos Pinhais", "Juiz de Fora",
  "Ribeirão das Neves", "Aparecida de Goiânia", "Vitória da Conquista", "Mossoró", "Governador Valadares", "Uberlândia"];
const clube = (i) => (i % 2 ? "Associação Atlética " : "Esporte Clube ") + CIDADES[i % CIDADES.length] + (i >= 16 ? " " + (i >> 4) : "");
const sigla = (i) => "C" + String(i).padStart(2, "0");

// A weekend after a cup round in a window: 32 ties, 60 news and transfer lines, the user's
// match with both elevens' ratings, a continental tie, 40 other games and a best eleven.
function diaLongo() {
  const nota = (i, casa) => ({ id: 100 + i, nome: "Jogador Número " + i, sigla: sigla(casa ? 0 : 1),
    posicao: ["GOL", "ZAG", "MEI", "ATA"][i % 4], casa, nota: 6 + (i % 3) / 2, gols: i % 7 === 0 ? 1 : 0,
    assistencias: 0, amarelos: i % 5 === 0 ? 1 : 0, vermelho: false, seu: casa });
  const desenho = [[0.04, 0, "GOL"], [0.25, -0.75, "ZAG"], [0.22, -0.25, "ZAG"], [0.22, 0.25, "ZAG"], [0.25, 0.75, "ZAG"],
    [0.5, -0.75, "MEI"], [0.47, -0.25, "MEI"], [0.47, 0.25, "MEI"], [0.5, 0.75, "MEI"], [0.78, -0.3, "ATA"], [0.78, 0.3, "ATA"]];
  return {
    rodada: 9, meio_de_semana: false,
    seu_jogo: { mandante: clube(0), visitante: clube(1), placar: [3, 2], artilheiros: ["Jogador Número 7 12'", "Jogador Número 14 80'"],
      craque: nota(7, true), posse: [52, 48], chutes: [14, 9], no_gol: [6, 4], faltas: [11, 15],
      notas: Array.from({ length: 28 }, (_, i) => nota(i, i < 14)) },
    mensagens: Array.from({ length: 60 }, (_, i) => i % 3
      ? "Transferência: Jogador Estrangeiro " + i + " trocou o " + clube(i + 2) + " pelo " + clube(i + 3) + " por R$ " + (i + 1) + " mi."
      : "Notícia " + i + ": o " + clube(i) + " anunciou um novo técnico depois da eliminação na copa."),
    copa: Array.from({ length: 32 }, (_, i) => ({ mandante: clube(2 * i), visitante: clube(2 * i + 1), sigla_m: sigla(2 * i),
      sigla_v: sigla(2 * i + 1), placar: [i % 3, 1], penaltis: i % 3 === 1 ? [4, 3] : null,
      vencedor: i % 3 === 2 ? sigla(2 * i) : sigla(2 * i + 1), seu_jogo: i === 0 })),
    continental: [{ torneio: "Copa Continental", fase: "Oitavas de final", mandante: clube(0), visitante: clube(40),
      sigla_m: sigla(0), sigla_v: sigla(40), placar: [1, 1], penaltis: [5, 4], vencedor: sigla(0), seu_jogo: true }],
    jogos: Array.from({ length: 40 }, (_, i) => ({ mandante: clube(i), visitante: clube(i + 20), placar: [i % 4, (i + 1) % 3],
      seu_jogo: i === 0 })),
    selecao: desenho.map(([x, y, papel], i) => ({ ...nota(i, true), vaga: i, x, y, papel, nota: 7 + i / 10 })),
  };
}

// The result overlay against the window: the box's own scroll, its title, footer and
// "Continuar", and the scrolling box around the day's news.
function medirResultado() {
  const caixa = document.querySelector("#modal .modal-caixa");
  const r = (e) => e.getBoundingClientRect().toJSON();
  const fechar = document.querySelector("#modal-fechar");
  const f = fechar.getBoundingClientRect();
  const noMeio = document.elementFromPoint((f.left + f.right) / 2, (f.top + f.bottom) / 2);
  let rolo = document.querySelector("#modal-mensagens").parentElement;
  while (rolo && !(rolo.scrollHeight > rolo.clientHeight + 1 && /auto|scroll/.test(getComputedStyle(rolo).overflowY))) {
    rolo = rolo.parentElement;
  }
  const ids = ["modal-titulo", "modal-seu-jogo", "modal-notas", "modal-mensagens", "modal-copa", "modal-continental",
    "modal-jogos-titulo", "modal-jogos", "modal-selecao", "modal-selecao-abrir", "modal-fechar"];
  const elementos = ids.map((id) => document.getElementById(id));
  return {
    janela: { larg: innerWidth, alt: innerHeight },
    sobraDaCaixa: caixa.scrollHeight - caixa.clientHeight,
    caixa: r(caixa), titulo: r(document.querySelector("#modal-titulo")), rodape: r(document.querySelector("#modal .modal-rodape")),
    fechar: f.toJSON(), fecharNoPonto: fechar.contains(noMeio),
    abrir: r(document.querySelector("#modal-selecao-abrir")),
    rolo: rolo ? { eACaixa: rolo === caixa, caixa: r(rolo), sobra: rolo.scrollHeight - rolo.clientHeight, rolada: rolo.scrollTop,
      topoVisivel: rolo.getBoundingClientRect().top + rolo.clientTop } : null,
    emOrdem: elementos.every((e, i) => i === 0 || (elementos[i - 1].compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING)),
    textos: [document.querySelector("#modal-titulo").textContent, document.querySelector("#modal-jogos-titulo").textContent,
      document.querySelector("#modal-selecao-abrir").textContent.trim(), fechar.textContent],
  };
}

const dentroDaJanela = (c, j) => c.top >= -0.5 && c.left >= -0.5 && c.bottom <= j.alt + 0.5 && c.right <= j.larg + 0.5;
const dentroDe = (c, fora) => c.top >= fora.top - 0.5 && c.bottom <= fora.bottom + 0.5;

function conferirResultado(m, onde) {
  assert.ok(m.emOrdem, onde + ": os blocos na ordem de sempre");
  assert.deepEqual(m.textos, ["Rodada 9", "Outros jogos", "⚽ Time da rodada", "Continuar"], onde);
  assert.ok(m.sobraDaCaixa <= 0, onde + ": a caixa não rola para mostrar o rodapé (sobra " + m.sobraDaCaixa + " px)");
  assert.ok(dentroDaJanela(m.caixa, m.janela), onde + ": a caixa dentro da janela " + JSON.stringify(m.caixa));
  assert.ok(dentroDaJanela(m.fechar, m.janela) && dentroDe(m.fechar, m.caixa) && m.fecharNoPonto,
    onde + ": Continuar inteiro à vista " + JSON.stringify([m.fechar, m.caixa]));
  assert.ok(dentroDaJanela(m.abrir, m.janela) && dentroDe(m.abrir, m.caixa), onde + ": Time da rodada à vista");
  assert.ok(dentroDe(m.titulo, m.caixa) && m.titulo.top >= -0.5, onde + ": o título à vista");
  assert.ok(m.rolo && !m.rolo.eACaixa && m.rolo.sobra > 0, onde + ": o corpo rola sozinho " + JSON.stringify(m.rolo));
  assert.ok(m.rolo.caixa.top >= m.titulo.bottom - 0.5 && m.rolo.caixa.bottom <= m.rodape.top + 0.5,
    onde + ": o corpo entre o título e o rodapé " + JSON.stringify([m.titulo, m.rolo.caixa, m.rodape]));
}

test("o resultado de um dia longo: a caixa não rola, o título e o Continuar à vista, o corpo rola entre eles, também com o time da rodada aberto", async () => {
  const dia = diaLongo();
  try {
    await resultadoLongo(dia);
  } finally {
    await p.evaluate(() => { document.querySelector("#modal").hidden = true; });
  }
});

async function resultadoLongo(dia) {
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    await p.evaluate((r) => mostrarResultado(r), dia);
    const m = await p.evaluate(medirResultado);
    conferirResultado(m, onde);
    assert.equal(m.rolo.rolada, 0, onde + ": um resultado novo abre do topo, onde quer que o anterior tenha ficado");

    // The body scrolled to its end: the last other game in view, title and footer unmoved.
    const fim = await p.evaluate(() => {
      const corpo = document.querySelector("#modal-jogos").parentElement;
      corpo.scrollTop = corpo.scrollHeight;
      const jogos = document.querySelector("#modal-jogos").getBoundingClientRect();
      const c = corpo.getBoundingClientRect();
      return { jogos: jogos.bottom <= c.bottom + 0.5, rolada: corpo.scrollTop };
    });
    const depois = await p.evaluate(medirResultado);
    assert.ok(fim.jogos && fim.rolada > 0, onde + ": o fim do corpo alcançado " + JSON.stringify(fim));
    assert.deepEqual([depois.titulo, depois.rodape], [m.titulo, m.rodape], onde + ": título e rodapé parados");

    // The best eleven opened: brought into view inside the body, "Continuar" still whole.
    await p.evaluate(() => { document.querySelector("#modal-jogos").parentElement.scrollTop = 0; });
    await p.click("#modal-selecao-abrir");
    await esperarNaPagina(p, () => {
      const s = document.querySelector("#modal-selecao").getBoundingClientRect();
      const corpo = document.querySelector("#modal-selecao").parentElement.getBoundingClientRect();
      return s.height > 0 && s.bottom <= corpo.bottom + 0.5;
    }, "o time da rodada à vista no corpo");
    const aberto = await p.evaluate(medirResultado);
    conferirResultado(aberto, onde + " com o time da rodada aberto");
    await esperarOResultadoOuvir(p);
    await p.keyboard.press("Escape");
  }
}

// ---------------------------------------------------------------- a whole name on hover

// Every element of `seletor` (and below it) cut by an ellipsis: the text it shows of its
// own (a crest's code or a mark beside the name aside), its title, and the tooltip that the
// window shows over it: its own title, else its nearest ancestor's (a ranked line's title
// holds the name with its figures).
function cortados(seletor) {
  const proprio = (e) => Array.from(e.childNodes).filter((n) => n.nodeType === Node.TEXT_NODE)
    .map((n) => n.textContent).join("").replace(/\s+/g, " ").trim();
  const todos = Array.from(document.querySelectorAll(seletor)).flatMap((raiz) => [raiz, ...raiz.querySelectorAll("*")]);
  return todos.filter((e) => getComputedStyle(e).textOverflow === "ellipsis" && e.scrollWidth > e.clientWidth)
    .map((e) => {
      const comTitulo = e.closest("[title]");
      return { texto: proprio(e), title: e.getAttribute("title"), dica: comTitulo ? comTitulo.getAttribute("title") : null };
    });
}

const semDica = (lista) => lista.filter((c) => c.title !== c.texto);

const LONGOS = ["Guilherme Vilaça de Albuquerque", "Daniel Nascimento Figueiredo", "Anderson Guimarães Sobrinho"];

test("a 1024×768, todo nome cortado por reticências em Fora do time, Em campo e Banco tem o nome inteiro como dica", async () => {
  await p.setViewportSize({ width: 1024, height: 768 });
  await p.keyboard.press("2");
  await p.locator("#esc-reservas .av-jog").first().waitFor();
  await p.evaluate((longos) => {
    esc.dados = { ...esc.dados, reservas: esc.dados.reservas.map((r, i) => (i < longos.length ? { ...r, nome: longos[i] } : r)) };
    desenharEscalacao();
  }, LONGOS);
  const fora = await p.evaluate(cortados, "#esc-reservas");
  await p.evaluate(() => carregarEscalacao());
  assert.ok(fora.length >= LONGOS.length, "nomes longos cortados em Fora do time: " + JSON.stringify(fora));
  assert.deepEqual(semDica(fora), [], "Fora do time");

  const q = await paginaComCarreiraNova(ambiente);
  try {
    await q.setViewportSize({ width: 1024, height: 768 });
    await q.evaluate(() => avancar());
    await q.locator("#av-em-campo .av-jog").first().waitFor({ state: "attached" });
    await q.evaluate(() => alternarPausa());
    await q.evaluate((longos) => {
      if (document.querySelector("#av-banco").hidden) alternarBanco();
      const nomeado = (lista) => lista.map((j, i) => (i < longos.length ? { ...j, nome: longos[i] } : j));
      viva.e = { ...viva.e, em_campo: nomeado(viva.e.em_campo).map((j, i) => ({ ...j, entrou_do_banco: i === 1 })),
        banco: nomeado(viva.e.banco) };
      desenharBanco();
    }, LONGOS);
    const banco = { emCampo: await q.evaluate(cortados, "#av-em-campo"), banco: await q.evaluate(cortados, "#av-reservas") };
    assert.ok(banco.emCampo.length >= LONGOS.length && banco.banco.length >= LONGOS.length, JSON.stringify(banco));
    assert.deepEqual(semDica(banco.emCampo), [], "Em campo");
    assert.deepEqual(semDica(banco.banco), [], "Banco");
  } finally {
    await q.evaluate(() => pularViva());
    await esperarNaPagina(q, () => !document.querySelector("#modal").hidden, "o resultado");
    await q.close();
  }
});

const dicaInteira = (c) => c.dica !== null && (c.dica === c.texto || c.dica.startsWith(c.texto + " · "));

// Every answer of the core with its names and clubs made long.
function alongarNomes() {
  const CAMPOS = ["nome", "clube", "mandante", "visitante", "adversario"];
  const alongar = (v) => {
    if (Array.isArray(v)) v.forEach(alongar);
    else if (v && typeof v === "object") {
      for (const k of Object.keys(v)) {
        if (CAMPOS.includes(k) && typeof v[k] === "string") v[k] += " de Albuquerque e Vasconcelos";
        else alongar(v[k]);
      }
    }
  };
  const original = chamar;
  window.chamar = async (nome, args) => {
    const r = await original(nome, args);
    if (nome !== "painel") alongar(r);
    return r;
  };
  window.desalongar = () => { window.chamar = original; };
}

test("a 1024×768, nome ou clube cortado por reticências nas outras listas também tem o texto inteiro na dica", async () => {
  await p.setViewportSize({ width: 1024, height: 768 });
  const falhas = {};
  const conferir = async (onde, seletor) => {
    const lista = await p.evaluate(cortados, seletor);
    const sem = lista.filter((c) => !dicaInteira(c));
    if (sem.length) falhas[onde] = sem.length + " de " + lista.length + ", como " + JSON.stringify(sem.slice(0, 2));
    return lista.length;
  };
  // The result's ratings and best eleven, with long names.
  const dia = diaLongo();
  for (const n of [...dia.seu_jogo.notas, ...dia.selecao]) n.nome = LONGOS[n.id % LONGOS.length] + " Júnior";
  await p.evaluate((r) => {
    mostrarResultado(r);
    document.querySelector("#modal-notas").open = true;
    alternarSelecao();
  }, dia);
  const noResultado = await conferir("resultado", "#modal");
  await esperarOResultadoOuvir(p);
  await p.keyboard.press("Escape");
  assert.ok(noResultado > 0, "nomes cortados no resultado");

  // Every tab and a club's page, drawn from answers whose names are all long.
  await p.evaluate(alongarNomes);
  let total = 0;
  try {
    const carregada = (abrir) => esperarAsCargas(p, abrir, "a aba carregada");
    for (const aba of await p.evaluate(() => abasDaBarra().map((b) => b.dataset.aba).filter((a) => a !== "clube"))) {
      await carregada(() => p.click(`#atalhos .atalho[data-aba="${aba}"]`));
      total += await conferir(aba, `.aba-conteudo[data-aba="${aba}"]`);
    }
    await carregada(() => p.click('#atalhos .atalho[data-aba="times"]'));
    await carregada(() => p.click("#times-grade .time-cartao:not(.seu)"));
    total += await conferir("página de um clube", '.aba-conteudo[data-aba="times"]');
  } finally {
    await p.evaluate(() => desalongar());
  }
  console.log("nomes cortados nas abas: " + total);
  assert.ok(total > 0, "algum nome longo cortado nas abas");
  await p.click('#atalhos .atalho[data-aba="clube"]');
  assert.deepEqual(falhas, {});
});
