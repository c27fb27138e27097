// The market tab in Chromium against the test server: the delayed search, the filter
// record built from the controls, the negotiation's two modes and a counter-offer.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { abrirAmbiente, esperarAte, mostrarAbaCarregada, paginaComCarreiraNova } from "./ambiente.mjs";

let ambiente, p;

before(async () => {
  ambiente = await abrirAmbiente("qv-mercado-");
  p = await paginaComCarreiraNova(ambiente);
  await mostrarAbaCarregada(p, "mercado");
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

test("cinco letras seguidas fazem uma busca só, 180 ms depois da última", async () => {
  // A page of its own on a fake clock, so a loaded machine can't space the letters out.
  const q = await paginaComCarreiraNova(ambiente,
    (pg) => pg.clock.install({ time: new Date("2026-12-17T12:00:00Z") }));
  try {
    await mostrarAbaCarregada(q, "mercado");
    await q.evaluate(() => {
      window.__buscas = [];
      const anterior = window.chamar;
      window.chamar = (cmd, args) => {
        if (cmd === "mercado_buscar") window.__buscas.push(args.filtro.texto);
        return anterior(cmd, args);
      };
      // Each load the timer starts, settled or not: a due timer starts its load within
      // the clock's run, the search itself follows a few answers later.
      window.__cargas = [];
      const carregar = carregarMercado;
      carregarMercado = () => {
        const carga = carregar();
        window.__cargas.push(carga.catch(() => {}));
        return carga;
      };
    });
    await q.clock.pauseAt(new Date("2026-12-17T13:00:00Z"));
    await q.click("#f-texto");
    for (const letra of "silva") {
      await q.keyboard.type(letra);
      await q.clock.runFor(100);
    }
    await q.clock.runFor(79);
    assert.equal(await q.evaluate(() => window.__cargas.length), 0);
    await q.clock.runFor(1);
    assert.equal(await q.evaluate(() => window.__cargas.length), 1);
    await q.evaluate(() => window.__cargas[0]);
    await q.clock.runFor(1000);
    assert.deepEqual(await q.evaluate(() => [window.__cargas.length, window.__buscas]), [1, ["silva"]]);
  } finally {
    await q.clock.resume();
    await q.close();
  }
});

test("os controles montam o FiltroMercado", async () => {
  const vazio = {
    texto: null, posicao: null, pais: null, divisao: null, idade_max: null, habilidade_min: null, valor_max: null,
    clube: null, so_negociaveis: false, so_a_venda: false, so_emprestimo: false,
  };
  const casos = [
    [{ "#f-pais": "" }, {}],
    [{ "#f-texto": "  Éder  " }, { texto: "Éder" }],
    [{ "#f-texto": "   " }, {}],
    [{ "#f-posicao": "ZAG" }, { posicao: "ZAG" }],
    [{ "#f-idade": "23", "#f-habilidade": "70", "#f-valor": "5000000" },
      { idade_max: 23, habilidade_min: 70, valor_max: 5000000 }],
    [{ "#f-negociaveis": true, "#f-emprestimo": true }, { so_negociaveis: true, so_emprestimo: true }],
    [{ "#f-venda": true }, { so_a_venda: true }],
  ];
  const pais = await p.evaluate(() => estado.painel.pais);
  const divisao = await p.evaluate(() => paisesDoMundo.find((x) => x.codigo === estado.painel.pais).divisoes[1].nivel);
  casos.push([{ "#f-pais": pais, "#f-divisao": String(divisao) }, { pais, divisao }]);
  for (const [campos, esperado] of casos) {
    const filtro = await p.evaluate((c) => {
      for (const s of ["#f-texto", "#f-idade", "#f-habilidade", "#f-valor"]) $(s).value = "";
      for (const s of ["#f-posicao", "#f-pais", "#f-divisao"]) $(s).value = "";
      for (const s of ["#f-negociaveis", "#f-venda", "#f-emprestimo"]) $(s).checked = false;
      for (const [s, v] of Object.entries(c)) {
        if (typeof v === "boolean") $(s).checked = v;
        else $(s).value = v;
      }
      return filtroAtual();
    }, campos);
    assert.deepEqual(filtro, { ...vazio, ...esperado }, JSON.stringify(campos));
  }
  // A new country puts the division back to all before its search.
  await p.evaluate(() => {
    window.__chamarDaPagina = window.chamar;
    window.chamar = (cmd, args) => {
      if (cmd === "mercado_buscar") window.__filtroDaBusca = args.filtro;
      return window.__chamarDaPagina(cmd, args);
    };
  });
  await p.selectOption("#f-pais", "");
  await esperarAte(() => p.evaluate(() => window.__filtroDaBusca !== undefined), "a busca do novo país");
  assert.deepEqual(await p.evaluate(() => {
    window.chamar = window.__chamarDaPagina;
    return [window.__filtroDaBusca.pais, window.__filtroDaBusca.divisao];
  }), [null, null]);
  assert.equal(await p.inputValue("#f-divisao"), "");
  await p.evaluate(() => { $("#f-pais").value = ""; $("#f-divisao").value = ""; });
});

test("cada modo tem o seu bloqueio; a contraproposta vai para o campo", async () => {
  const linhas = await p.evaluate(() => chamar("mercado_buscar", { filtro: {} }));
  const comprar = linhas.find((a) => a.negociavel && !a.emprestavel);
  assert.ok(comprar);

  // A player whose club won't sell him but lends him: the evaluation says so.
  await p.evaluate(() => {
    const chamarDeVerdade = window.chamar;
    window.__semVenda = true;
    window.chamar = async (cmd, args) => {
      const r = await chamarDeVerdade(cmd, args);
      if (cmd !== "mercado_avaliar" || !window.__semVenda) return r;
      return { ...r, recusa: "eles não vendem", recusa_emprestimo: null };
    };
  });
  await p.evaluate((id) => abrirNegociacao(id), comprar.id);
  await p.locator("#negociar").waitFor();
  assert.equal(await p.isVisible("#neg-bloqueio"), true);
  assert.equal(await p.textContent("#neg-bloqueio"), "Eles não vendem.");
  assert.equal(await p.isDisabled("#neg-enviar"), true);
  await p.click('.neg-abas .aba[data-modo="emprestimo"]');
  assert.equal(await p.isVisible("#neg-bloqueio"), false);
  assert.equal(await p.isDisabled("#neg-enviar"), false);
  assert.equal(await p.isVisible("#neg-emprestimo"), true);
  assert.equal(await p.isVisible("#neg-compra"), false);
  await p.keyboard.press("Escape");
  assert.equal(await p.isVisible("#negociar"), false);

  // The real evaluation: bought, not lent.
  await p.evaluate(() => { window.__semVenda = false; });
  await p.evaluate((id) => abrirNegociacao(id), comprar.id);
  await p.locator("#negociar").waitFor();
  assert.equal(await p.isDisabled("#neg-enviar"), false);
  await p.click('.neg-abas .aba[data-modo="emprestimo"]');
  assert.equal(await p.isDisabled("#neg-enviar"), true);
  await p.click('.neg-abas .aba[data-modo="compra"]');
  assert.equal(Number(await p.inputValue("#neg-valor")), comprar.preco);
  await p.fill("#neg-valor", String(comprar.preco - 1));
  await p.click("#neg-enviar");
  await p.locator("#neg-resposta").waitFor();
  assert.equal(Number(await p.inputValue("#neg-valor")), comprar.preco);
  assert.equal(await p.getAttribute("#neg-resposta", "class"), "neg-resposta nao");
  assert.match(await p.textContent("#neg-resposta"), / O campo já está no valor que eles aceitam\.$/);
  assert.equal(await p.isDisabled("#neg-enviar"), false);
  await p.click("#neg-cancelar");
  assert.equal(await p.isVisible("#negociar"), false);
  assert.equal(await p.locator(".falha").count(), 0);
});

test("renovação: a contraproposta ganha 'Aceitar' e some na virada da temporada", async () => {
  // Every contract of the squad ends this season: the save is edited on disk and loaded.
  await p.evaluate(() => chamar("salvar"));
  const arquivo = join(ambiente.pasta, "dados", "save.json");
  const save = JSON.parse(readFileSync(arquivo, "utf8"));
  for (const j of save.clubes[save.clube].elenco) j.contrato_ate = save.temporada;
  writeFileSync(arquivo, JSON.stringify(save));
  await p.evaluate(async () => entrarNoJogo(await chamar("carregar")));
  // A player with leverage: below his demand but at the minimum he counters.
  const alvo = await p.evaluate(async () => {
    for (const r of await chamar("renovacoes")) {
      const resposta = await chamar("renovar", { id: r.id, salario: 0, anos: 2 });
      if (resposta.contraproposta > r.minimos[0][1]) return { id: r.id, nome: r.nome, demanda: resposta.contraproposta };
    }
    return null;
  });
  assert.ok(alvo, "alguém do elenco tem poder de barganha");
  await p.evaluate(async () => { mostrarAba("elenco"); await carregarRenovacoes(); });
  const cartao = `#renovacoes .renovacao[data-id="${alvo.id}"]`;
  const pedirDoisAnos = async () => {
    await p.click(`${cartao} .prazo[data-anos="2"]`);
    await p.locator(`${cartao} .contraproposta`).waitFor();
  };
  await pedirDoisAnos();
  assert.equal(await p.textContent("#status"),
    alvo.nome + " voltou com uma contraproposta: " + await p.evaluate((v) => dinheiro(v), alvo.demanda) +
    " ao ano por 2 anos.");
  assert.equal(Number(await p.getAttribute(`${cartao} .aceitar`, "data-salario")), alvo.demanda);

  // Another season's demand is nobody's price any more.
  await p.evaluate(async () => {
    estado.painel = { ...estado.painel, temporada: estado.painel.temporada + 1 };
    await carregarRenovacoes();
  });
  assert.equal(await p.locator(`${cartao} .contraproposta`).count(), 0);
  await p.evaluate(async () => { aplicarPainel(await chamar("painel")); await carregarRenovacoes(); });

  await pedirDoisAnos();
  await p.click(`${cartao} .aceitar`);
  await p.waitForFunction((nome) => document.querySelector("#status").textContent.startsWith(nome + " renovou até "),
    alvo.nome);
  await p.waitForFunction((id) => !document.querySelector(`#renovacoes .renovacao[data-id="${id}"]`), alvo.id);
  assert.equal(await p.evaluate((id) => contrapropostas.has(id), alvo.id), false);
  assert.equal(await p.locator(".falha").count(), 0);
});
