// The page in Chromium, served by the test server (same page table and dispatcher
// as the window) with the window's bridge script carried over fetch.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { join } from "node:path";
import { abrirAmbiente, esperarAte, esperarAsCargas } from "./ambiente.mjs";

let base, contexto, pasta, scriptDaPonte, fechar, permitirErros;

before(async () => {
  ({ base, contexto, pasta, scriptDaPonte, fechar, permitirErros } = await abrirAmbiente("qv-navegador-"));
});

after(async () => {
  if (fechar) await fechar();
});

// The page with the window's bridge, with none, or with the test's fake one.
async function abrir({ ponte = true, falsa = false, preparar = async () => {} } = {}) {
  const pagina = await contexto.newPage();
  await preparar(pagina);
  if (ponte) await pagina.addInitScript({ content: scriptDaPonte });
  if (falsa) await pagina.addInitScript({ content: PONTE_FALSA });
  await pagina.goto(base + "/index.html");
  return pagina;
}

test("a página carrega com estilo, script e a ponte conferida", async () => {
  const p = await abrir();
  assert.equal(await p.title(), "Quintavera");
  assert.equal(await p.locator(".falha").count(), 0);
  assert.equal(await p.isVisible("#tela-inicio"), true);
  assert.equal(await p.isVisible("#tela-jogo"), false);
  assert.equal(await p.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(11, 38, 23)");
  assert.equal(await p.evaluate(() => typeof chamar), "function");
  assert.equal(await p.evaluate(() => chamar("tem_save")), false);
  const paises = await p.evaluate(() => chamar("listar_paises"));
  assert.ok(Array.isArray(paises) && paises.length > 0 && typeof paises[0].codigo === "string");
  assert.ok(Array.isArray(paises[0].divisoes) && paises[0].divisoes[0].nivel === 1);
  const creditos = await p.evaluate(() => chamar("creditos_base"));
  assert.equal(typeof creditos, "string");
  const clubes = await p.evaluate(() => chamar("listar_clubes"));
  assert.ok(clubes.length > 0 && clubes[0].id === 0 && typeof clubes[0].sigla === "string");
  assert.equal(await p.textContent("#status"), "Pronto.");
  await p.close();
});

test("recusa mostra \"Erro: \" e o texto na linha de status, e na caixa da tela inicial", async () => {
  const p = await abrir();
  const casos = [
    ["ficha", { id: 3 }, "nenhum jogo carregado"],
    ["ficha", { id: -1 }, "invalid args `id` for command `ficha`: invalid value: integer `-1`, expected u64"],
    ["ficha", { id: 1.5 }, "invalid args `id` for command `ficha`: invalid type: floating point `1.5`, expected u64"],
    ["ficha", { id: "3" }, "invalid args `id` for command `ficha`: invalid type: string \"3\", expected u64"],
    ["ficha", undefined, "command `ficha` missing required key `id`"],
    ["Ficha", { id: 3 }, "comando `Ficha` não encontrado"],
  ];
  for (const [cmd, args, texto] of casos) {
    const erro = await p.evaluate(([c, a]) => chamar(c, a ?? undefined).then(() => "resolveu", (e) => e), [cmd, args]);
    assert.equal(typeof erro, "string");
    assert.ok(erro.startsWith(texto), `${cmd}: ${erro}`);
    assert.equal(await p.textContent("#status"), "Erro: " + erro);
    assert.equal(await p.textContent("#erro-inicio"), "Erro: " + erro);
    assert.equal(await p.isVisible("#erro-inicio"), true);
  }
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});

test("a recusa fica na linha de status e na caixa da tela inicial quando o mesmo comando dá certo depois", async () => {
  const p = await abrir();
  // The ranking switch sent as it stands: a command that answers on this screen and changes nothing.
  const ligado = await p.evaluate(() => chamar("estado_instalacao").then((i) => i.ranking));
  const erro = await p.evaluate(() => chamar("definir_ranking", { ligado: "sim" }).then(() => "resolveu", (e) => e));
  assert.ok(erro.startsWith("invalid args"), erro);
  const quadro = () => p.evaluate(() => [document.querySelector("#status").textContent,
    document.querySelector("#erro-inicio").textContent, !document.querySelector("#erro-inicio").hidden]);
  assert.deepEqual(await quadro(), ["Erro: " + erro, "Erro: " + erro, true]);
  // The same command, answered this time, and the start screen still up: the message stays.
  await p.evaluate((l) => chamar("definir_ranking", { ligado: l }), ligado);
  assert.deepEqual(await quadro(), ["Erro: " + erro, "Erro: " + erro, true]);
  // The next message replaces it, in both.
  await p.evaluate(() => status("Criando a carreira..."));
  assert.deepEqual(await quadro(), ["Criando a carreira...", "Criando a carreira...", true]);
  await p.close();
});

test("recusa não tratada abre a capa de falha, que não sai", async () => {
  const p = await abrir();
  permitirErros(p);
  await p.evaluate(() => { chamar("painel"); });
  const capa = p.locator(".falha");
  await capa.waitFor();
  assert.equal(await capa.textContent(), "Falha ao iniciar a interface:\n\nPromessa rejeitada: nenhum jogo carregado");
  assert.equal(await p.textContent("#status"), "Erro: nenhum jogo carregado");
  const estilo = await capa.evaluate((e) => {
    const s = getComputedStyle(e);
    return [s.position, s.zIndex, s.backgroundColor, s.top, s.left, s.whiteSpace].join("|");
  });
  assert.equal(estilo, "fixed|99|rgb(90, 31, 31)|0px|0px|pre-wrap");
  // An uncaught script error adds one more, with its line.
  await p.evaluate(() => setTimeout(() => { throw new Error("quebrou"); }));
  await p.locator(".falha").nth(1).waitFor();
  assert.match(await p.locator(".falha").nth(1).textContent(), /quebrou\n\(linha \d+\)$/);
  await p.close();
});

test("sem a ponte a capa explica e nada mais roda", async () => {
  const p = await abrir({ ponte: false });
  const capa = p.locator(".falha");
  await capa.waitFor();
  const texto = await capa.textContent();
  assert.ok(texto.startsWith("Falha ao iniciar a interface:\n\nA ponte com o backend não está disponível (window.ponte)"), texto);
  assert.equal(texto.split("\n").length, 5);
  assert.equal(await p.locator(".falha").count(), 1);
  assert.equal(await p.isVisible("#erro-inicio"), false);
  await p.close();
});

test("texto vindo de dados entra como texto, nunca como marcação", async () => {
  const p = await abrir();
  const r = await p.evaluate(() => {
    window.__injetado = 0;
    const maldoso = '<img src=x onerror="window.__injetado=1">"\'&';
    status(maldoso);
    const b = brasao('"><img src=x onerror="window.__injetado=2">');
    document.body.append(b);
    falharFeio(maldoso);
    return {
      status: document.querySelector("#status").textContent,
      filhosDoStatus: document.querySelector("#status").children.length,
      caixa: document.querySelector("#erro-inicio").children.length,
      imagensNoBrasao: b.querySelectorAll("img").length,
      sigla: b.querySelector("b").textContent,
      titulo: b.title,
      escapado: escapar(maldoso),
    };
  });
  // An image of the same address, made after them, has failed to load: an injected one
  // would have run its handler by then.
  await p.evaluate(() => new Promise((r) => el("img", { src: "x" }).addEventListener("error", r)));
  assert.equal(r.status, '<img src=x onerror="window.__injetado=1">"\'&');
  assert.equal(r.filhosDoStatus, 0);
  assert.equal(r.caixa, 0);
  assert.ok(r.imagensNoBrasao <= 1);
  assert.equal(r.sigla, '"><img src=x onerror="window.__injetado=2">');
  assert.equal(r.titulo, r.sigla);
  assert.equal(r.escapado, "&lt;img src=x onerror=&quot;window.__injetado=1&quot;&gt;&quot;&#39;&amp;");
  assert.equal(await p.evaluate(() => window.__injetado), 0);
  await p.close();
});

test("escudo sem arquivo some e deixa a sigla; LEIAME vem como texto", async () => {
  const p = await abrir();
  await p.evaluate(() => document.querySelector(".inicio-caixa").append(brasao("FLA")));
  // The appended crest itself: the start screen's club list has crests of its own.
  await p.waitForFunction(() => document.querySelector(".inicio-caixa > .brasao img") === null);
  assert.equal(await p.textContent(".inicio-caixa > .brasao"), "FLA");
  const leiame = await fetch(base + "/escudos/LEIAME.md");
  assert.match(await leiame.text(), /^# Escudos dos clubes/);
  const escudo = await fetch(base + "/escudos/FLA.png");
  assert.match(escudo.headers.get("content-type"), /^text\/html/);
  await p.close();
});

// A crest's picture that fails while the button is held on it leaves the page, and
// Chromium drops a click whose press landed on a node gone by the release: a busy
// machine's late answer for the picture used to eat the click on a club's row.
test("clique no escudo conta mesmo quando a imagem falha com o botão apertado", async () => {
  const pedidos = [];
  const p = await abrir({ preparar: (pg) => pg.route("**/escudos/*.png", (rota) => { pedidos.push(rota); }) });
  const linha = p.locator("#lista-clubes .clube-linha").nth(1);
  const imagem = linha.locator(".brasao img");
  await imagem.waitFor({ state: "attached" });
  assert.equal(await linha.getAttribute("class"), "clube-linha");
  const r = await imagem.boundingBox();
  await p.mouse.move(r.x + r.width / 2, r.y + r.height / 2);
  await p.mouse.down();
  // The picture's answer comes only now, a missing file, while the button is down.
  const arquivo = await imagem.getAttribute("src");
  await esperarAte(() => pedidos.some((rota) => rota.request().url().endsWith(arquivo)), "o pedido de " + arquivo);
  for (const rota of pedidos.splice(0)) await rota.fulfill({ status: 404, body: "" });
  await imagem.waitFor({ state: "detached" });
  await p.mouse.up();
  assert.equal(await linha.getAttribute("class"), "clube-linha sel");
  assert.equal(await p.isDisabled("#btn-comecar"), false);
  await p.unrouteAll({ behavior: "ignoreErrors" });
  await p.close();
});

test("hidden vence qualquer display de classe", async () => {
  const p = await abrir();
  const exibicoes = await p.evaluate(() =>
    ["#tela-jogo", "#ao-vivo", "#modal", "#demissao", "#proposta", "#ficha", "#negociar", "#badge-elenco"]
      .map((s) => getComputedStyle(document.querySelector(s)).display));
  assert.deepEqual(exibicoes, Array(8).fill("none"));
  await p.close();
});

test("dinheiro, faixa e nomeDivisao", async () => {
  const p = await abrir();
  const r = await p.evaluate(() => ({
    dinheiro: [-2500000, 1260000, 1250000, 1750000, 1350000, 999999, 1000, 999, 0, 999999999, 1234567, -2500, -1500000]
      .map(dinheiro),
    faixa: [75, 74, 55, 54].map(faixa),
    divisao: [nomeDivisao(5), (nomesDivisaoAtuais = [{ nivel: 1, nome: "Primeira" }, { nivel: 2, nome: "" }]),
      nomeDivisao(1), nomeDivisao(2), nomeDivisao(3)].filter((x) => typeof x === "string"),
  }));
  assert.deepEqual(r.dinheiro, ["-R$ 2,5 mi", "R$ 1,3 mi", "R$ 1,2 mi", "R$ 1,8 mi", "R$ 1,4 mi", "R$ 999 mil",
    "R$ 1 mil", "R$ 999", "R$ 0", "R$ 1000,0 mi", "R$ 1,2 mi", "-R$ 2 mil", "-R$ 1,5 mi"]);
  assert.deepEqual(r.faixa, ["bom", "medio", "medio", "ruim"]);
  assert.deepEqual(r.divisao, ["Divisão 5", "Primeira", "Série B", "Série C"]);
  await p.close();
});

// A bridge of the test's own, for the helpers that need a running career. It answers
// the start screen's commands with an empty world.
const PONTE_FALSA = `
  window.__respostas = { listar_clubes: [], listar_paises: [], tem_save: false, creditos_base: "",
    estado_instalacao: { id: "x", apelido: null, ranking: true, criada_em: 0 },
    carreira: { tecnico: "", reputacao: 0, cartaz: 0, passagens: [] }, campeonatos: [], renovacoes: [],
    listar_paises_do_mundo: [], clubes: [], elenco: [], base: [],
    trofeus: { clube: "", antes: 0, trofeus: [], total: 0, suas: 0 } };
  window.ponte = { invoke: (cmd, args) => {
    const r = window.__respostas[cmd];
    if (r === undefined) return Promise.reject("sem resposta para " + cmd);
    return Promise.resolve(JSON.parse(JSON.stringify(r)));
  } };`;

test("lista de campeonatos só é refeita quando muda, e marca o atual", async () => {
  const p = await abrir({ ponte: false, falsa: true });
  const r = await p.evaluate(async () => {
    document.body.append(el("select", { id: "tab-campeonato" }));
    estado.painel = { pais: "BR" };
    const liga = (pais, pais_nome, divisao, nome, seu) => ({ tipo: "liga", pais, pais_nome, divisao, nome, seu });
    const base = [liga("BR", "Brasil", 1, "Série A", true), liga("BR", "Brasil", 2, "Série B", false),
      { tipo: "estadual", pais: "BR", uf: "SP", nome: "Paulista <b>", seu: false }, liga("AR", "Argentina", 1, "Primera", false)];
    window.__respostas.campeonatos = base;
    await desenharSeletorDeCampeonato();
    const lista = document.querySelector("#tab-campeonato");
    const primeira = {
      grupos: Array.from(lista.querySelectorAll("optgroup"), (g) => g.label),
      opcoes: Array.from(lista.options, (o) => o.value + "=" + o.textContent),
      valor: lista.value,
    };
    lista.options[1].dataset.marca = "1";
    await desenharSeletorDeCampeonato();
    const mantida = lista.options[1].dataset.marca === "1";
    window.__respostas.campeonatos = base.map((c, i) => ({ ...c, seu: i === 1 }));
    await desenharSeletorDeCampeonato();
    const refeita = lista.options[1].dataset.marca === undefined;
    const estrela = Array.from(lista.options, (o) => o.textContent).filter((t) => t.startsWith("★ "));
    return { primeira, mantida, refeita, estrela };
  });
  assert.deepEqual(r.primeira.grupos, ["Brasil", "Estaduais", "Argentina"]);
  assert.deepEqual(r.primeira.opcoes, ["l:BR:1=★ Série A", "l:BR:2=Série B", "e:BR:SP=Paulista <b>", "l:AR:1=Primera"]);
  assert.equal(r.primeira.valor, "l:BR:1");
  assert.equal(r.mantida, true);
  assert.equal(r.refeita, true);
  assert.deepEqual(r.estrela, ["★ Série B"]);
  await p.close();
});

test("filtro de país do mercado troca as divisões e volta a \"Todas as divisões\"", async () => {
  const p = await abrir({ ponte: false, falsa: true });
  const r = await p.evaluate(async () => {
    document.body.append(el("select", { id: "f-pais" }), el("select", { id: "f-divisao" }));
    estado.painel = { pais: "BR" };
    nomesDivisaoAtuais = [{ nivel: 1, nome: "Série A" }, { nivel: 2, nome: "Série B" }];
    window.__respostas.listar_paises_do_mundo = [
      { codigo: "BR", nome: "Brasil", divisoes: nomesDivisaoAtuais },
      { codigo: "AR", nome: "Argentina", divisoes: [{ nivel: 1, nome: "Primera" }] },
    ];
    await preencherFiltroDeDivisao();
    const pais = document.querySelector("#f-pais");
    const divisao = document.querySelector("#f-divisao");
    const antes = { paises: Array.from(pais.options, (o) => o.textContent), pais: pais.value,
      divisoes: Array.from(divisao.options, (o) => o.textContent) };
    divisao.value = "2";
    pais.value = "AR";
    pais.dispatchEvent(new Event("change"));
    return { antes, depois: Array.from(divisao.options, (o) => o.textContent), valor: divisao.value };
  });
  assert.deepEqual(r.antes.paises, ["Todos os países", "Brasil", "Argentina"]);
  assert.equal(r.antes.pais, "BR");
  assert.deepEqual(r.antes.divisoes, ["Todas as divisões", "Série A", "Série B"]);
  assert.deepEqual(r.depois, ["Todas as divisões", "Primera"]);
  assert.equal(r.valor, "");
  await p.close();
});

// Every name that the scripts call is defined by the scripts or by the browser: a call of
// a function that does not exist only fails when its path runs, maybe in a career.
test("os scripts não chamam função que não existe", async () => {
  const { readFileSync, readdirSync } = await import("node:fs");
  const pasta = new URL("../../ui/", import.meta.url);
  const arquivos = readdirSync(pasta).filter((n) => n.endsWith(".js"));
  assert.ok(arquivos.includes("app.js") && arquivos.includes("escalacao.js"), arquivos.join(" "));
  const fonte = arquivos.map((n) => readFileSync(new URL(n, pasta), "utf8")).join("\n")
    .replace(/\/\*[\s\S]*?\*\//g, " ")
    .replace(/`(?:\\[\s\S]|[^\\`])*`|"(?:\\.|[^\\"\n])*"|'(?:\\.|[^\\'\n])*'/g, '""')
    .replace(/\/\/[^\n]*/g, " ")
    .replace(/\/(?:\\.|[^\\/\n])+\/[gimsuy]*/g, '""');
  const palavras = new Set(["if", "for", "while", "switch", "catch", "function", "return", "typeof", "await",
    "new", "super", "with", "async", "of", "in", "else", "do", "void", "delete", "throw"]);
  const declarados = new Set();
  const juntar = (lista) => lista.split(/[,\s{}[\]=.]+/).filter(Boolean).forEach((n) => declarados.add(n));
  for (const m of fonte.matchAll(/\bfunction\s*([\w$]*)\s*\(([^)]*)\)/g)) { declarados.add(m[1]); juntar(m[2]); }
  for (const m of fonte.matchAll(/\b(?:const|let|var)\s+([\w$]+)/g)) declarados.add(m[1]);
  for (const m of fonte.matchAll(/\(([^()]*)\)\s*=>/g)) juntar(m[1]);
  for (const m of fonte.matchAll(/([\w$]+)\s*=>/g)) declarados.add(m[1]);
  const chamados = new Set();
  for (const m of fonte.matchAll(/(?<![\w$.])([A-Za-z_$][\w$]*)\s*\(/g)) {
    if (!palavras.has(m[1]) && !declarados.has(m[1])) chamados.add(m[1]);
  }
  const p = await abrir();
  const faltam = await p.evaluate((nomes) => nomes.filter((n) => typeof globalThis[n] === "undefined"), [...chamados]);
  assert.deepEqual(faltam, []);
  await p.close();
});

test("escolher um campeonato, liga ou estadual, recarrega a tabela sem falha", async () => {
  const p = await abrir({ ponte: false, falsa: true });
  const r = await p.evaluate(async () => {
    document.body.append(el("select", { id: "tab-campeonato" }), el("div", { id: "abas-tabela" }));
    estado.painel = { pais: "BR" };
    nomesDivisaoAtuais = [{ nivel: 1, nome: "Série A" }, { nivel: 2, nome: "Série B" }];
    window.__respostas.campeonatos = [
      { tipo: "liga", pais: "BR", pais_nome: "Brasil", divisao: 1, nome: "Série A", seu: true },
      { tipo: "liga", pais: "BR", pais_nome: "Brasil", divisao: 2, nome: "Série B", seu: false },
      { tipo: "estadual", pais: "BR", uf: "SP", nome: "Paulista", seu: false },
    ];
    await desenharSeletorDeCampeonato();
    const lista = document.querySelector("#tab-campeonato");
    // The choice reloads the table: read once that reload has settled.
    const recarregar = carregarTabela;
    let recarga;
    carregarTabela = () => (recarga = recarregar());
    const escolher = async (valor) => {
      recarga = undefined;
      lista.value = valor;
      lista.dispatchEvent(new Event("change"));
      await recarga?.catch(() => {});
      return { valor: lista.value, ativa: document.querySelector("#abas-tabela .ativa")?.dataset.div ?? null,
        estadual: estado.estadualTabela, pais: estado.paisTabela, divisao: estado.divisaoTabela };
    };
    return [await escolher("l:BR:2"), await escolher("e:BR:SP")];
  });
  assert.deepEqual(r[0], { valor: "l:BR:2", ativa: "2", estadual: null, pais: null, divisao: 2 });
  assert.deepEqual(r[1], { valor: "e:BR:SP", ativa: "2", estadual: { pais: "BR", uf: "SP" }, pais: null, divisao: 2 });
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});

test("argumentos que JSON não leva: promessa rejeitada com texto, sem exceção síncrona", async () => {
  const p = await abrir();
  const r = await p.evaluate(async () => {
    const ciclo = {};
    ciclo.eu = ciclo;
    const resultados = [];
    for (const args of [ciclo, { id: 10n }]) {
      let promessa;
      try {
        promessa = window.ponte.invoke("ficha", args);
      } catch (e) {
        resultados.push("lançou: " + e);
        continue;
      }
      resultados.push(await promessa.then(() => "resolveu", (e) => e));
    }
    const viaChamar = await chamar("ficha", { id: 1n }).then(() => "resolveu", (e) => e);
    return { resultados, viaChamar, status: document.querySelector("#status").textContent };
  });
  for (const e of r.resultados) {
    assert.equal(typeof e, "string");
    assert.ok(e.startsWith("argumentos que não cabem em JSON para o comando `ficha`: "), e);
  }
  assert.equal(r.status, "Erro: " + r.viaChamar);
  // A rejection left unhandled after them is reported: any of theirs would have been first.
  permitirErros(p);
  await p.evaluate(() => new Promise((r) => {
    window.addEventListener("unhandledrejection", r);
    Promise.reject("marco");
  }));
  assert.deepEqual(await p.locator(".falha").allTextContents(),
    ["Falha ao iniciar a interface:\n\nPromessa rejeitada: marco"]);
  await p.close();
});

// The tests' wait for the core's answers counts only the calls started under it: one the page
// starts right after a wait's last look (a search's timer firing then, say), still through
// that wait's counting, and that comes back under the next wait, does not hold the next one.
test("uma chamada começada depois da última olhada de uma espera e respondida na seguinte não prende a seguinte", async () => {
  const p = await abrir();
  // A chamar of the test's own: "lenta" answers when the test lets it, any other in 10 ms.
  await p.evaluate(() => {
    window.__soltarALenta = null;
    window.chamar = (cmd) => new Promise((responder) => {
      if (cmd === "lenta") window.__soltarALenta = responder;
      else setTimeout(responder, 10);
    });
  });
  // The first wait seen through its looks: right after the one that ends it, before the
  // wait puts chamar back, the page starts the slow call.
  let comecou = false;
  const olhada = { evaluate: async (f, arg) => {
    const vista = await p.evaluate(f, arg);
    if (vista === true && !comecou) {
      comecou = true;
      await p.evaluate(() => { chamar("lenta"); });
    }
    return vista;
  } };
  await esperarAsCargas(olhada, () => p.evaluate(() => chamar("primeira")), "a primeira espera");
  assert.ok(comecou && await p.evaluate(() => window.__soltarALenta !== null), "a chamada lenta começou depois da última olhada");
  // The slow call answered under the second wait, beside the second's own.
  await esperarAsCargas(p, () => p.evaluate(() => {
    window.__soltarALenta();
    return chamar("segunda");
  }), "a segunda espera");
  await p.close();
});

// ---------------------------------------------------------------- the first screens

const ARTEFATOS = process.env.QV_ARTEFATOS || null;

async function fotografar(p, largura, nome) {
  await p.setViewportSize({ width: largura, height: 800 });
  if (ARTEFATOS) await p.screenshot({ path: join(ARTEFATOS, nome) });
}

test("dinheiro da página é o texto do núcleo", async () => {
  // Ties in tenths (1.25, 2.25 mi), near-ties that lie above or below in binary (1.35, 1.45,
  // 2.45 mi), the unit changes and amounts up to what a page number holds exactly.
  const valores = [0, 1, 999, 1000, 1999, 999999, 1000000, 1049999, 1050000, 1150000, 1250000, 1350000, 1450000,
    1750000, 2250000, 2450000, 2550000, 9950000, 10050000, 999950000, 999999999, 123456789012, 2 ** 53 - 1,
    -1, -999, -2500, -1250000, -2500000, -1350000, -(2 ** 53) + 1];
  for (let i = 1; i <= 200; i++) valores.push(1000000 + i * 50000, -(i * 12345678));
  const texto = await (await fetch(base + "/__reais?v=" + valores.join(","))).text();
  const doNucleo = texto.split("\n").slice(0, valores.length);
  const p = await abrir();
  const daPagina = await p.evaluate((vs) => vs.map(dinheiro), valores);
  assert.deepEqual(daPagina, doNucleo);
  await p.close();
});

test("tela inicial: país, divisão e clube; recusa; carreira começa; teclas; artefatos", async () => {
  const p = await abrir();
  await p.locator("#lista-clubes .clube-linha").first().waitFor();
  const inicio = await p.evaluate(() => ({
    paises: estado.paises.length,
    abaPais: document.querySelector("#abas-pais .ativa")?.textContent ?? null,
    abaDivisao: document.querySelector("#abas-divisao .ativa").textContent,
    primeiro: estado.paises[0],
    escolhido: estado.clubeEscolhido,
    desligado: document.querySelector("#btn-comecar").disabled,
    continuar: document.querySelector("#btn-continuar").hidden,
    ranking: document.querySelector("#ranking-detalhe").textContent,
    forcas: $$("#lista-clubes .clube-linha").map((l) => Number(l.children[2].textContent)),
  }));
  if (inicio.paises > 1) assert.equal(inicio.abaPais, inicio.primeiro.nome);
  assert.equal(await p.isVisible("#campo-pais"), inicio.paises > 1);
  assert.equal(inicio.abaDivisao, inicio.primeiro.divisoes[0].nome);
  assert.equal(inicio.escolhido, null);
  assert.equal(inicio.desligado, true);
  assert.equal(inicio.continuar, true);
  assert.equal(inicio.ranking, "Escolha um apelido para aparecer no ranking. Sem ele, nada seu é publicado.");
  assert.deepEqual(inicio.forcas, [...inicio.forcas].sort((a, b) => b - a));

  // A club picked, then another division: no club, the button off again.
  await p.locator("#lista-clubes .clube-linha").nth(1).click();
  assert.equal(await p.isEnabled("#btn-comecar"), true);
  await p.locator("#abas-divisao .aba").nth(1).click();
  assert.equal(await p.isEnabled("#btn-comecar"), false);
  assert.equal(await p.locator("#lista-clubes .sel").count(), 0);
  assert.equal(await p.evaluate(() => estado.clubeEscolhido), null);

  // The core refuses: the text on the screen, the button back, the screen goes on.
  await p.locator("#lista-clubes .clube-linha").first().click();
  await p.evaluate(() => { estado.clubeEscolhido = 999999; });
  await p.click("#btn-comecar");
  await p.waitForFunction(() => document.querySelector("#erro-inicio").textContent.startsWith("Erro"));
  assert.equal(await p.textContent("#erro-inicio"), "Erro: clube inexistente");
  assert.equal(await p.isEnabled("#btn-comecar"), true);
  assert.equal(await p.isVisible("#tela-inicio"), true);
  assert.equal(await p.locator(".falha").count(), 0);

  if (ARTEFATOS) await fotografar(p, 1100, "inicio-1100.png");
  const linha = p.locator("#lista-clubes .clube-linha").nth(2);
  const clube = await linha.evaluate((l) => estado.clubes.find((c) => c.id === Number(l.dataset.id)));
  await linha.click();
  await p.fill("#nome-tecnico", "<i>Ana</i> & \"Bia\"");
  await p.click("#btn-comecar");
  await p.locator("#tela-jogo").waitFor();
  assert.equal(await p.isVisible("#tela-inicio"), false);
  assert.equal(await p.textContent("#topo-clube"), clube.nome);
  assert.equal(await p.textContent("#topo-divisao"),
    inicio.primeiro.divisoes[1].nome + " · <i>Ana</i> & \"Bia\"");
  assert.equal(await p.textContent("#status"), "Carreira iniciada. Boa sorte.");
  assert.equal(await p.textContent("#topo-caixa"), await p.evaluate((v) => dinheiro(v), clube.caixa));
  assert.equal(await p.textContent("#escudo"), clube.sigla);
  assert.match(await p.textContent("#topo-rodada"), /^1\/\d+$/);
  assert.equal(await p.locator("#historico i, #topo-divisao i").count(), 0);
  assert.equal(await p.getAttribute('[data-aba="copa"].atalho', "title"), "Copa (tecla 0)");
  assert.equal(await p.getAttribute('[data-aba="continental"].atalho', "title"), "Continental");

  // Keys 1 to 9 and 0 open the bar's first ten tabs, each with its title.
  const ordem = await p.evaluate(() => abasDaBarra().map((b) => b.dataset.aba));
  for (const [i, tecla] of ["2", "3", "4", "5", "6", "7", "8", "9", "0", "1"].entries()) {
    await p.keyboard.press(tecla);
    const esperada = ordem[(i + 1) % 10];
    const r = await p.evaluate(() => ({
      botao: document.querySelector("#atalhos .atalho.ativa").dataset.aba,
      secao: $$(".aba-conteudo.ativa").map((s) => s.dataset.aba),
      titulo: document.querySelector(".aba-conteudo.ativa h2").textContent,
      rotulo: document.querySelector("#atalhos .atalho.ativa .rot").textContent,
    }));
    assert.deepEqual([r.botao, r.secao], [esperada, [esperada]], "tecla " + tecla);
    // A tab's heading may go on past its label ("Treino da semana") and carry a hint; the
    // Table tab's heading is the name of the championship on screen.
    const titulos = { clube: "Situação do clube", base: "Categorias de base" };
    if (esperada !== "tabela") assert.ok(r.titulo.startsWith(titulos[esperada] || r.rotulo), r.titulo);
  }
  if (ARTEFATOS) await fotografar(p, 1100, "jogo-1100.png");
  await fotografar(p, 900, "jogo-900.png");
  const estreito = await p.evaluate(() => ({
    rotulos: $$("#atalhos .rot").filter((r) => getComputedStyle(r).display !== "none").length,
    icones: $$("#atalhos .ico").filter((r) => r.getBoundingClientRect().width > 0).length,
  }));
  assert.deepEqual(estreito, { rotulos: 0, icones: 15 });
  await p.setViewportSize({ width: 1100, height: 800 });

  // A refused save: its text on the status line, no failure overlay, the keys still work.
  // (a folder in the save file's place, with a file in it, takes no rename over it)
  const { mkdirSync, writeFileSync } = await import("node:fs");
  const bloqueio = join(pasta, "dados", "save.json");
  mkdirSync(bloqueio, { recursive: true });
  writeFileSync(join(bloqueio, "x"), "x");
  await p.click("#btn-salvar");
  await p.waitForFunction(() => document.querySelector("#status").textContent !== "Carreira iniciada. Boa sorte.");
  assert.match(await p.textContent("#status"), /^Erro: ./);
  await p.keyboard.press("2");
  assert.equal(await p.getAttribute("#atalhos .atalho.ativa", "data-aba"), ordem[1]);
  rmSync(bloqueio, { recursive: true });
  await p.click("#btn-salvar");
  await p.waitForFunction(() => document.querySelector("#status").textContent === "Jogo salvo.");
  assert.equal(await p.locator(".falha").count(), 0);
  assert.equal(await p.evaluate(() => window.__injetado), undefined);
  await p.close();
});

// A dashboard as the core writes it, with the keys that the page reads.
function painelDeTeste(mudar = {}) {
  return {
    tecnico: "Téc", clube: 4, clube_nome: "Clube <b>X</b>", clube_sigla: "CLX", pais: "BRA", pais_nome: "Brasil",
    divisoes_do_pais: [{ nivel: 1, nome: "Série A", sobem: 0, caem: 4 }, { nivel: 2, nome: "Série B", sobem: 4, caem: 4 }],
    copa_nome: "Copa do Brasil", divisao: 1, caixa: 1500000, temporada: 2026, rodada: 0, total_rodadas: 41,
    posicao: 0, pontos: 0, proximo: null, compromisso: "Série A · 1ª rodada", meio_de_semana: false,
    tatica: { linha: 0.5, largura: 0.5, pressao: 0.5 }, temporada_encerrada: false, historico: [],
    conversas_pendentes: 0, contratos_a_vencer: 0, elenco_em_risco: 0, reputacao_tecnico: 40, cartaz: 37,
    rodadas_da_divisao: 38, mundial_em_andamento: false, selecao_nome: null, convite_selecao: null,
    vagas_continental: 0, continental_nome: "", vagas_continental_2: 0, continental_2_nome: "", ...mudar,
  };
}

const DEMISSAO = {
  clube: 4, nome: "Clube <b>X</b>", motivo: "terminou em 17º, a diretoria pedia o 8º", temporada: 2027, rodada: 20,
  reputacao_tecnico: 31,
  resumo: { clube: "Clube <b>X</b>", inicio: 2026, fim: 2027, temporadas: 2, titulos: [] },
  opcoes: [{ clube: 9, nome: "Nove <i>FC</i>", sigla: "NOV", divisao: 2, nome_divisao: "Série B", reputacao: 50,
    forca: 61, caixa: -2500000, posicao: 3, titulos: 2, objetivo: "subir" }],
};
const PROPOSTA = {
  clube: 7, nome: "Sete <i>SC</i>", sigla: "SET", divisao: 1, nome_divisao: "Série A", reputacao: 70, forca: 72,
  caixa: 1250000, posicao: 5, titulos: 11, objetivo: "ficar entre os 8", rodadas_para_responder: 1,
  clube_atual: "Clube <b>X</b>", divisao_atual: "Série B", reputacao_atual: 55,
};

test("painel: posição 0, insígnias, 14 notícias, diretoria, proposta e demissão", async () => {
  const p = await abrir({ ponte: false, falsa: true });
  const r = await p.evaluate(async ([base, demissao, proposta]) => {
    window.__avancos = 0;
    window.avancar = async () => { window.__avancos += 1; };
    const texto = (s) => document.querySelector(s).textContent;
    const visivel = (s) => !document.querySelector(s).hidden;
    const tecla = (key, alvo = document.body) =>
      alvo.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
    const historico = Array.from({ length: 20 }, (_, i) => "notícia " + i + ' <img src=x onerror="window.__injetado=1">');
    // The dashboard of today's core: no board, offer or dismissal keys.
    entrarNoJogo({ ...base, historico });
    const hoje = {
      topo: [texto("#topo-posicao"), texto("#topo-pontos"), texto("#topo-rodada"), texto("#topo-caixa")],
      cartao: [texto("#clube-posicao"), texto("#clube-pontos")],
      badges: ["#badge-vestiario", "#badge-treino", "#badge-elenco", "#badge-selecao"].map(visivel),
      noticias: $$("#historico li").map((l) => l.textContent),
      imagens: document.querySelectorAll("#historico img").length,
      diretoria: [document.querySelector("#cartao-diretoria").className, texto("#diretoria-clima"), texto("#diretoria-meta")],
      faixas: [visivel("#aviso-demissao"), visivel("#aviso-proposta"), visivel("#demissao"), visivel("#proposta")],
      botao: [document.querySelector("#btn-avancar").disabled, texto("#btn-avancar")],
      cartaz: texto("#clube-reputacao"),
      proximo: [texto("#proximo-jogo"), texto("#proximo-detalhe")],
    };
    // Space advances from the page and from a focused tab button, which it never presses.
    tecla(" ");
    document.querySelector('[data-aba="elenco"].atalho').focus();
    tecla(" ", document.activeElement);
    const avancosHoje = window.__avancos;

    aplicarPainel({ ...base, posicao: 14, pontos: 20, rodada: 38, caixa: -2500000, conversas_pendentes: 3,
      elenco_em_risco: 1, contratos_a_vencer: 0, convite_selecao: "Brasil", mundial_em_andamento: true,
      temporada_encerrada: true, proximo: { adversario: "Rival <b>", sigla: "RIV", em_casa: false, forca_adversario: 66 },
      diretoria: { meta: "ficar entre os 8", tipo: "metade", alvo: 8, posicao: 9, atrasado: 1, julgando: true,
        clima: 2, leitura: "pressionado" } });
    const depois = {
      topo: [texto("#topo-posicao"), texto("#topo-rodada"), texto("#topo-caixa"), document.querySelector("#topo-caixa").className],
      cartao: [texto("#clube-posicao"), texto("#clube-pontos")],
      badges: ["#badge-vestiario", "#badge-treino", "#badge-elenco", "#badge-selecao"].map((s) => visivel(s) && texto(s)),
      diretoria: [document.querySelector("#cartao-diretoria").className, texto("#diretoria-clima"), texto("#diretoria-meta")],
      botao: texto("#btn-avancar"),
      proximo: [texto("#proximo-jogo"), texto("#proximo-detalhe")],
      noticias: document.querySelectorAll("#historico li").length,
    };
    const metas = [[false, 3], [true, 2], [true, 0]].map(([julgando, atrasado]) => {
      aplicarPainel({ ...base, diretoria: { meta: "subir", posicao: 6, atrasado, julgando, clima: 0, leitura: "respaldado pela diretoria" } });
      return texto("#diretoria-meta");
    });

    // A dismissal on load: its overlay opens, the advance is locked, Escape leaves it open.
    estado.demissaoVista = null;
    entrarNoJogo({ ...base, demissao, proposta: null });
    const demitido = {
      aberta: visivel("#demissao"), faixa: texto("#aviso-demissao-texto"),
      botao: [document.querySelector("#btn-avancar").disabled, document.querySelector("#btn-avancar").title],
      titulo: texto("#demissao-titulo"), motivo: texto("#demissao-motivo"), resumo: texto("#demissao-resumo"),
      opcao: texto(".demissao-opcao"), injetados: document.querySelectorAll("#demissao i").length,
    };
    tecla("Escape");
    demitido.aposEsc = visivel("#demissao");
    tecla("3");
    demitido.abaSob = document.querySelector("#atalhos .atalho.ativa").dataset.aba;
    tecla(" ");
    document.querySelector("#demissao-depois").click();
    demitido.depois = visivel("#demissao");
    aplicarPainel({ ...base, demissao });
    demitido.nova = estado.demissaoNova;
    demitido.avancos = window.__avancos - avancosHoje;
    // Taking a club that the core refuses: the text, the overlay open, its buttons back.
    abrirDemissao();
    await assumirClube(9);
    demitido.recusa = [texto("#status"), visivel("#demissao"), $$("#demissao button").every((b) => !b.disabled)];
    window.__respostas.aceitar_recolocacao = "Você assumiu o Nove FC (Série B).";
    window.__respostas.painel = { ...base, divisao: 2, clube_nome: "Nove FC" };
    window.__respostas.salvar = null;
    await assumirClube(9);
    demitido.assumiu = [texto("#status"), visivel("#demissao"), visivel("#aviso-demissao"),
      document.querySelector("#btn-avancar").disabled, document.querySelector("#btn-avancar").title, times.divisao];

    // An offer: its strip, its overlay once per club, "later" and Escape keep it.
    aplicarPainel({ ...base, proposta });
    const oferta = { faixa: texto("#aviso-proposta-texto"), nova: estado.propostaNova, aberta: visivel("#proposta") };
    document.querySelector("#aviso-proposta-abrir").click();
    oferta.prazo = texto("#proposta-prazo");
    oferta.lados = [texto("#proposta-atual-nome"), texto("#proposta-atual-linha"), texto("#proposta-nome"), texto("#proposta-linha")];
    oferta.numeros = $$("#proposta-numeros .ficha-num").map((n) => Array.from(n.children, (c) => c.textContent).join("|"));
    tecla("2");
    oferta.abaComOferta = document.querySelector("#atalhos .atalho.ativa").dataset.aba;
    tecla("Escape");
    oferta.aposEsc = visivel("#proposta");
    aplicarPainel({ ...base, proposta: { ...proposta, rodadas_para_responder: 0 } });
    oferta.mesmaNova = estado.propostaNova;
    oferta.ultima = texto("#aviso-proposta-texto");
    aplicarPainel({ ...base, proposta: { ...proposta, clube: 8, rodadas_para_responder: 3 } });
    oferta.outraNova = estado.propostaNova;
    oferta.tres = texto("#aviso-proposta-texto");
    aplicarPainel(base);
    oferta.semOferta = [visivel("#aviso-proposta"), estado.propostaVista];
    return { hoje, avancosHoje, depois, metas, demitido, oferta, injetado: window.__injetado };
  }, [painelDeTeste(), DEMISSAO, PROPOSTA]);

  assert.deepEqual(r.hoje.topo, ["-", "0", "1/38", "R$ 1,5 mi"]);
  assert.deepEqual(r.hoje.cartao, ["-", "0 pontos em 0 rodadas"]);
  assert.deepEqual(r.hoje.badges, [false, false, false, false]);
  assert.deepEqual(r.hoje.noticias, Array.from({ length: 14 }, (_, i) => "notícia " + (19 - i) +
    ' <img src=x onerror="window.__injetado=1">'));
  assert.equal(r.hoje.imagens, 0);
  assert.deepEqual(r.hoje.diretoria, ["cartao", "-", ""]);
  assert.deepEqual(r.hoje.faixas, [false, false, false, false]);
  assert.deepEqual(r.hoje.botao, [false, "Avançar »"]);
  assert.equal(r.hoje.cartaz, "reputação 40 · ninguém está de olho ainda");
  assert.deepEqual(r.hoje.proximo, ["Sem jogo nesta rodada",
    "Série A encerrada — falta o mata-mata do acesso da Série D."]);
  assert.equal(r.avancosHoje, 2);

  assert.deepEqual(r.depois.topo, ["14º", "38/38", "-R$ 2,5 mi", "ruim"]);
  assert.deepEqual(r.depois.cartao, ["14º lugar", "20 pontos em 38 rodadas"]);
  assert.deepEqual(r.depois.badges, ["3", "1", false, "!"]);
  assert.deepEqual(r.depois.diretoria, ["cartao clima-2", "Pressionado", "ficar entre os 8 — 9º · 1 lugar abaixo do que ela pede"]);
  assert.equal(r.depois.botao, "Copa do Mundo »");
  assert.deepEqual(r.depois.proximo, ["em Rival <b>", "Série A · 1ª rodada · fora de casa · elenco do adversário 66"]);
  assert.equal(r.depois.noticias, 14);
  assert.deepEqual(r.metas, ["subir — a temporada ainda é curta para a diretoria julgar",
    "subir — 6º · 2 lugares abaixo do que ela pede", "subir — 6º · dentro do que ela pede"]);

  const d = r.demitido;
  assert.equal(d.aberta, true);
  assert.equal(d.faixa, "Você não dirige nenhum clube: o Clube <b>X</b> demitiu você.");
  assert.deepEqual(d.botao, [true, "Escolha um clube antes de avançar"]);
  assert.equal(d.titulo, "O Clube <b>X</b> demitiu você");
  assert.equal(d.motivo, "Terminou em 17º, a diretoria pedia o 8º.");
  assert.equal(d.resumo, "2 temporadas no comando do Clube <b>X</b> 2026 – 2027nenhuma taça no período");
  assert.equal(d.opcao, "NOV Nove <i>FC</i>Série B · reputação 50elenco 613º-R$ 2,5 mi2 títulossubir");
  assert.equal(d.injetados, 0);
  assert.equal(d.aposEsc, true);
  assert.equal(d.abaSob, "elenco");
  assert.equal(d.depois, false);
  assert.equal(d.nova, false);
  assert.equal(d.avancos, 0);
  assert.deepEqual(d.recusa, ["Erro: sem resposta para aceitar_recolocacao", true, true]);
  assert.deepEqual(d.assumiu, ["Você assumiu o Nove FC (Série B).", false, false, false, "", 2]);

  const o = r.oferta;
  assert.equal(o.faixa, "Sete <i>SC</i> (Série A) quer você no comando — responda em até 1 rodada.");
  assert.equal(o.nova, true);
  assert.equal(o.aberta, false);
  assert.equal(o.prazo, "Eles esperam uma resposta em até 1 rodada.");
  assert.deepEqual(o.lados, ["Clube <b>X</b>", "Série B · reputação 55", "Sete <i>SC</i>", "Série A · reputação 70"]);
  assert.deepEqual(o.numeros, ["72|Elenco|média dos 11 melhores", "5º|Na tabela|na divisão deles", "R$ 1,2 mi|Caixa",
    "11|Títulos|no histórico do clube"]);
  assert.equal(o.abaComOferta, "elenco");
  assert.equal(o.aposEsc, false);
  assert.equal(o.mesmaNova, false);
  assert.equal(o.ultima, "Sete <i>SC</i> (Série A) quer você no comando — esta é a última rodada para responder.");
  assert.equal(o.outraNova, true);
  assert.equal(o.tres, "Sete <i>SC</i> (Série A) quer você no comando — responda em até 3 rodadas.");
  assert.deepEqual(o.semOferta, [false, null]);
  assert.equal(r.injetado, undefined);
  assert.deepEqual(await p.locator(".falha").allTextContents(), []);
  await p.close();
});

test("carreira e troféus do Clube, e as linhas compartilhadas", async () => {
  const p = await abrir({ ponte: false, falsa: true });
  const r = await p.evaluate(async () => {
    window.__respostas.carreira = { passagens: [
      { sigla: "AAA", nome: "Primeiro", inicio: 2026, fim: 2027 },
      { sigla: "BBB", nome: "Segundo <b>", inicio: 2028, fim: null }] };
    window.__respostas.trofeus = { trofeus: [], suas: 0, total: 0, antes: 5 };
    await carregarCurriculo();
    await carregarTrofeus("#trofeus", "#trofeus-dica", null);
    const vazia = [document.querySelector("#trofeus").textContent, document.querySelector("#trofeus-dica").textContent];
    window.__respostas.trofeus = { suas: 1, total: 2, antes: 0, trofeus: [
      { competicao: "Série A", vezes: 2, anos: [2026, 2027], suas: 1 }, { competicao: "Copa", vezes: 1, anos: [2027], suas: 0 }] };
    await carregarTrofeus("#trofeus", "#trofeus-dica", null);
    const jogo = (m) => linhaDeJogoDeCopa({ mandante: "Casa", visitante: "Fora", sigla_m: "CAS", sigla_v: "FOR",
      placar: null, penaltis: null, vencedor: null, seu_jogo: false, ...m });
    const linhas = [jogo({}), jogo({ placar: [2, 1], vencedor: "CAS", seu_jogo: true }),
      jogo({ placar: [1, 1], penaltis: [3, 4], vencedor: "FOR" })];
    return {
      curriculo: $$("#curriculo li").map((l) => l.textContent),
      vazia,
      trofeus: $$("#trofeus .trofeu").map((t) => t.className + "=" + t.textContent),
      dica: document.querySelector("#trofeus-dica").textContent,
      linhas: linhas.map((l) => [l.className, l.textContent, Array.from(l.querySelectorAll(".passou"), (s) => s.textContent)]),
      formacao: formacaoDaSelecao(["GOL", "ZAG", "ZAG", "ZAG", "ZAG", "MEI", "MEI", "MEI", "ATA", "ATA", "ATA"]
        .map((papel) => ({ papel }))),
    };
  });
  assert.deepEqual(r.curriculo, ["BBBSegundo <b>2028 – hoje", "AAAPrimeiro2026 – 2027"]);
  assert.deepEqual(r.vazia, ["A estante está vazia: nenhuma taça desde o começo da carreira.", "5 antes dela"]);
  assert.deepEqual(r.trofeus, ["trofeu sua=2Série A2026 · 20271 sob o seu comando", "trofeu=1Copa2027"]);
  assert.equal(r.dica, "1 sob o seu comando · 2 desde o início da carreira");
  assert.deepEqual(r.linhas, [
    ["copa-jogo", "CAS CasaxFOR Fora", []],
    ["copa-jogo seu", "CAS Casa2 x 1FOR Fora", ["CAS Casa"]],
    ["copa-jogo", "CAS Casa1 x 1FOR Fora (3–4 nos pênaltis)", ["FOR Fora"]],
  ]);
  assert.equal(r.formacao, "4-3-3");
  await p.close();
});

test("tela inicial com um país só, divisão vazia, estádio arredondado, salvo recusado e o ranking", async () => {
  const p = await contexto.newPage();
  const clube = (id, nome, divisao, forca, estadio) =>
    ({ id, nome, sigla: "C" + id, pais: "BRA", divisao, reputacao: 50, forca, estadio, caixa: 1000, formacao: "4-4-2" });
  await p.addInitScript({ content: PONTE_FALSA + `
    window.__respostas.listar_paises = [{ codigo: "BRA", nome: "Brasil",
      divisoes: [{ nivel: 1, nome: "Primeira" }, { nivel: 2, nome: "Segunda" }] }];
    window.__respostas.listar_clubes = ${JSON.stringify([clube(0, "Zeta", 1, 60, 45499), clube(1, "Alfa <b>", 1, 70, 45500),
      clube(2, "Beta", 1, 60, 1000)])};
    window.__respostas.tem_save = true;
    window.__respostas.creditos_base = "dados <b>livres</b>";` });
  await p.goto(base + "/index.html");
  await p.locator("#lista-clubes .clube-linha").first().waitFor();
  const r = await p.evaluate(() => ({
    pais: document.querySelector("#campo-pais").hidden,
    linhas: $$("#lista-clubes .clube-linha").map((l) => Array.from(l.children, (c) => c.textContent).join("|")),
    faixas: $$("#lista-clubes .clube-linha").map((l) => l.children[2].className),
    continuar: document.querySelector("#btn-continuar").hidden,
    creditos: document.querySelector("#creditos-base").textContent,
  }));
  assert.equal(r.pais, true);
  assert.deepEqual(r.linhas, ["C1|Alfa <b>|70|46k|R$ 1 mil", "C0|Zeta|60|45k|R$ 1 mil", "C2|Beta|60|1k|R$ 1 mil"]);
  assert.deepEqual(r.faixas, ["num medio", "num medio", "num medio"]);
  assert.equal(r.continuar, false);
  assert.equal(r.creditos, "dados <b>livres</b>");
  await p.locator("#abas-divisao .aba").nth(1).click();
  assert.equal(await p.textContent("#lista-clubes"),
    "Nenhum clube veio do backend para esta divisão (3 clubes no total). Escolher um clube é o que libera o botão.");
  assert.equal(await p.isEnabled("#btn-comecar"), false);
  // A refused load: its text in the box, no failure overlay, the screen goes on.
  await p.click("#btn-continuar");
  await p.waitForFunction(() => !document.querySelector("#erro-inicio").hidden);
  assert.equal(await p.textContent("#erro-inicio"), "Erro: sem resposta para carregar");
  assert.equal(await p.isVisible("#tela-inicio"), true);
  // The ranking box: off hides the nickname, on shows it; the core's kept nickname comes back.
  await p.evaluate(() => {
    window.__respostas.definir_ranking = { id: "x", apelido: "Zé", ranking: false, criada_em: 0 };
  });
  await p.click("#ranking-ligado");
  await p.waitForFunction(() => document.querySelector("#apelido-form").hidden);
  assert.equal(await p.textContent("#ranking-detalhe"), "Desligado: nada sai deste computador.");
  assert.equal(await p.textContent("#erro-inicio"), "Ranking desligado. A fila de eventos foi apagada.");
  await p.evaluate(() => {
    window.__respostas.definir_ranking = { id: "x", apelido: "Zé", ranking: true, criada_em: 0 };
  });
  await p.click("#ranking-ligado");
  await p.waitForFunction(() => !document.querySelector("#apelido-form").hidden);
  assert.equal(await p.inputValue("#apelido"), "Zé");
  assert.equal(await p.textContent("#ranking-detalhe"),
    "Você aparece como \"Zé\" em ranking.quintavera.invalid/ranking. Só o resultado das temporadas — nunca o save.");
  await p.evaluate(() => {
    window.__respostas.definir_apelido = { id: "x", apelido: null, ranking: true, criada_em: 0 };
  });
  await p.fill("#apelido", "   ");
  await p.press("#apelido", "Enter");
  await p.waitForFunction(() => document.querySelector("#erro-inicio").textContent === "Apelido removido.");
  assert.equal(await p.inputValue("#apelido"), "");
  assert.equal(await p.textContent("#ranking-detalhe"),
    "Escolha um apelido para aparecer no ranking. Sem ele, nada seu é publicado.");
  // Keys do nothing on the start screen.
  await p.keyboard.press("3");
  assert.equal(await p.isVisible("#tela-inicio"), true);
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});
