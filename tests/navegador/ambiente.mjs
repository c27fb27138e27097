// One test server and one Chromium for a test file: the server gets its own data folder,
// and the page gets the window's bridge script carried over fetch.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { isDeepStrictEqual } from "node:util";
import { chromium } from "playwright-core";
import { iniciarServidor } from "./servidor.mjs";

const SERVIDOR = process.env.QV_SERVIDOR;
const CHROMIUM = process.env.QV_CHROMIUM || "/usr/bin/chromium";

export async function abrirAmbiente(prefixo) {
  assert.ok(SERVIDOR, "QV_SERVIDOR deve apontar para o servidor_de_teste");
  const pasta = mkdtempSync(join(tmpdir(), prefixo));
  const { servidor, base } = await iniciarServidor(SERVIDOR, pasta);
  let scriptDaPonte, contexto;
  try {
    scriptDaPonte = await (await fetch(base + "/__ponte.js")).text();
    contexto = await chromium.launchPersistentContext(join(pasta, "perfil"), {
      executablePath: CHROMIUM,
      headless: true,
      args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
        "--disable-sync", "--no-first-run"],
    });
  } catch (erro) {
    servidor.kill();
    rmSync(pasta, { recursive: true, force: true });
    throw erro;
  }
  // Playwright's own waits (an element to show, a click to land, waitForFunction) give the
  // minute that esperarAte gives, not their 30 s: a saved career loaded through the start
  // screen already takes some 8 s on two cores kept busy, and a slower machine must only
  // make the run slower.
  contexto.setDefaultTimeout(60000);
  // An error the page did not catch (a function missing from the scripts, say) fails the
  // file, unless the test provokes it on purpose and says so with `permitirErros`.
  const errosDaPagina = [];
  const errosPermitidos = new WeakSet();
  contexto.on("page", (pg) => pg.on("pageerror", (erro) => {
    if (!errosPermitidos.has(pg)) errosDaPagina.push(erro.message);
  }));
  const permitirErros = (pg) => errosPermitidos.add(pg);
  const fechar = async () => {
    await contexto.close();
    servidor.kill();
    rmSync(pasta, { recursive: true, force: true });
    assert.deepEqual(errosDaPagina, [], "erros da página não capturados");
  };
  // A new career saved by the core (made once per file, the world takes a while), edited on
  // disk by `mudar`, then loaded through the start screen's "continue" button as a player
  // would. `preparar` sees the page before it loads. Answers the page and the save.
  const arquivoDoSave = join(pasta, "dados", "save.json");
  let saveNovo = null;
  const carreiraSalva = async (mudar = () => {}, preparar = async () => {}) => {
    const p = await contexto.newPage();
    await p.addInitScript({ content: scriptDaPonte });
    await preparar(p);
    await p.goto(base + "/index.html");
    if (saveNovo === null) {
      await p.evaluate(async () => {
        await chamar("novo_jogo", { opts: { tecnico: "Ana", clube: 0, seed: 7 } });
        await chamar("salvar");
      });
      saveNovo = readFileSync(arquivoDoSave, "utf8");
    }
    const save = JSON.parse(saveNovo);
    mudar(save);
    writeFileSync(arquivoDoSave, JSON.stringify(save));
    await p.reload();
    await p.locator("#btn-continuar").waitFor();
    await p.click("#btn-continuar");
    await p.locator("#tela-jogo").waitFor();
    return { p, save };
  };
  return { base, contexto, pasta, scriptDaPonte, fechar, carreiraSalva, permitirErros };
}

// Polls a condition from outside the page (a page on a fake clock has its own timers and
// frames stopped) until it holds, or fails after `prazo` milliseconds: by default the
// minute that the house's other waits give a busy machine.
export async function esperarAte(condicao, rotulo, prazo = 60000) {
  const limite = Date.now() + prazo;
  while (Date.now() < limite) {
    if (await condicao()) return;
    await new Promise((r) => setTimeout(r, 20));
  }
  assert.fail("esperou demais: " + rotulo);
}

// Runs `abrir` (a click, a key, a call in the page) and waits until every call of the core
// it started has been answered, so that no late answer redraws what the test reads next.
// The page's chamar is counted only meanwhile: a wrapper of the test's own stays beneath.
// Each wait counts into a tally of its own, which its wrapper holds: a call that starts just
// after a wait's last look and comes back under the next wait is that first wait's, and
// leaves the next one's count alone.
export async function esperarAsCargas(pagina, abrir, rotulo) {
  await pagina.evaluate(() => {
    const chamarDaPagina = window.chamar;
    const cargas = { pendentes: 0, feitas: 0, devolver: () => { window.chamar = chamarDaPagina; } };
    window.__cargas = cargas;
    window.chamar = async (cmd, args) => {
      cargas.pendentes++;
      try {
        return await chamarDaPagina(cmd, args);
      } finally {
        cargas.pendentes--;
        cargas.feitas++;
      }
    };
  });
  try {
    await abrir();
    await esperarAte(() => pagina.evaluate(() => __cargas.pendentes === 0 && __cargas.feitas > 0), rotulo);
  } catch (erro) {
    // Whether a call never came back or none was made tells a lost answer from a lost click.
    const cargas = await pagina.evaluate(() => [__cargas.pendentes, __cargas.feitas]).catch(() => null);
    if (cargas) erro.message += ` (chamadas ao núcleo: ${cargas[0]} sem resposta, ${cargas[1]} respondidas)`;
    throw erro;
  } finally {
    await pagina.evaluate(() => __cargas.devolver());
  }
}

// The sizes every screen is judged at: the window's own and its minimum.
export const TAMANHOS = [[1100, 800], [1024, 768]];

// `esperarAte` of a condition read in the page (with its argument).
export const esperarNaPagina = (pagina, condicao, rotulo, arg) =>
  esperarAte(() => pagina.evaluate(condicao, arg), rotulo);

// Shows a tab as its button does and waits for the loads that showing it starts. A load of
// the test's own beside them would race them: the tab's answers could land after it.
export const mostrarAbaCarregada = (pagina, aba) => pagina.evaluate(async (nome) => {
  const cargas = [];
  const carregadores = carregadoresDaAba(nome);
  for (const carregar of carregadores) window[carregar.name] = () => {
    const carga = carregar();
    cargas.push(carga);
    return carga;
  };
  try {
    mostrarAba(nome);
  } finally {
    for (const carregar of carregadores) window[carregar.name] = carregar;
  }
  await Promise.all(cargas);
}, aba);

// Opens a tab by its button and waits for its loads.
export const abrirAba = (pagina, aba) =>
  esperarAsCargas(pagina, () => pagina.click(`#atalhos .atalho[data-aba="${aba}"]`), "a aba " + aba);

// No failure overlay, and no refusal on the status line.
export async function semFalha(pagina) {
  assert.equal(await pagina.locator(".falha").count(), 0);
  assert.ok(!(await pagina.textContent("#status")).startsWith("Erro"), await pagina.textContent("#status"));
}

// Every command the page sends from now on, in window.__enviados: counted where the page
// calls the core (the bridge itself is frozen), wrapped once however often it is asked.
export const contarComandos = (pagina) => pagina.evaluate(() => {
  window.__enviados = [];
  if (window.__contando) return;
  window.__contando = true;
  const chamarDaPagina = window.chamar;
  window.chamar = (cmd, args) => {
    window.__enviados.push(cmd);
    return chamarDaPagina(cmd, args);
  };
});
export const enviados = (pagina, cmd) => pagina.evaluate((c) => window.__enviados.filter((x) => x === c).length, cmd);

// A page of the environment at the game screen of a new career (coach "Ana", club 0,
// seed 7), at the window's own size, 1100 × 800. `preparar` sees the page before it loads
// (a fake clock, say).
export async function paginaComCarreiraNova(ambiente, preparar = async () => {}) {
  const p = await ambiente.contexto.newPage();
  await preparar(p);
  await p.setViewportSize({ width: 1100, height: 800 });
  await p.addInitScript({ content: ambiente.scriptDaPonte });
  await p.goto(ambiente.base + "/index.html");
  await p.evaluate(async () => {
    entrarNoJogo(await chamar("novo_jogo", { opts: { tecnico: "Ana", clube: 0, seed: 7 } }));
  });
  await p.locator("#tela-jogo").waitFor();
  return p;
}

// The screens that hold the lists and number fields, each reached from the one before by
// a step run in the page, in this order.
export const TELAS_COM_CAMPOS = {
  escalacao: () => mostrarAba("escalacao"),
  mercado: () => mostrarAba("mercado"),
  tabela: () => mostrarAba("tabela"),
  copa: () => mostrarAba("copa"),
  "negociação, compra": async () => {
    mostrarAba("mercado");
    await carregarMercado();
    document.querySelector("#tabela-mercado tbody .acao").click();
  },
  "negociação, empréstimo": () => document.querySelector('.neg-abas [data-modo="emprestimo"]').click(),
  "a ficha de um dos seus": async () => {
    fecharNegociacao();
    await abrirFicha((await chamar("elenco", { clube: null }))[1].id);
  },
};

// Opens one of those screens. The loan's tab asks the core nothing; every other step
// waits for its answers. `pagina` is anything with Playwright's `evaluate`.
export async function abrirTelaComCampos(pagina, tela, rotulo) {
  const passo = `(${TELAS_COM_CAMPOS[tela].toString()})()`;
  if (tela === "negociação, empréstimo") await pagina.evaluate(passo);
  else await esperarAsCargas(pagina, () => pagina.evaluate(passo), rotulo);
}

// The chosen line of each list the selector matches that shows on the screen, against the
// room its box gives it: the line's width in the list's own font (a hidden line of the same
// font, laid out by the same engine) and the width between its paddings, the right one
// being where the arrow is drawn. Run in the page.
export function linhasEscolhidasNaPagina(seletor) {
  return [...document.querySelectorAll(seletor)].filter((e) => e.getClientRects().length > 0).map((e) => {
    const c = getComputedStyle(e);
    const medida = document.createElement("span");
    medida.style.cssText = "position: absolute; visibility: hidden; white-space: pre";
    medida.style.font = `${c.fontStyle} ${c.fontWeight} ${c.fontSize} ${c.fontFamily}`;
    medida.style.letterSpacing = c.letterSpacing;
    medida.textContent = e.selectedOptions[0] ? e.selectedOptions[0].text : "";
    document.body.append(medida);
    const texto = medida.getBoundingClientRect().width;
    medida.remove();
    const espaco = e.clientWidth - parseFloat(c.paddingLeft) - parseFloat(c.paddingRight);
    return { id: e.id, linha: medida.textContent, texto, espaco, cortada: texto > espaco + 0.5 };
  });
}

// The line-up's formation list after a pick, in the page of either engine: each of
// `escolhas` ([how, the formation it picks, the doing]) is waited for in the page and in the
// core; then the digits 3, 4 and 5, pressed by `teclar` as the player presses them while the
// list keeps the focus, leave the pick as it is and send nothing.
export async function algarismosAposEscolherAFormacao(pagina, escolhas, teclar) {
  const escolhida = async (nome, como) => {
    assert.deepEqual(await pagina.evaluate(() => [esc.dados.formacao, document.querySelector("#esc-formacao").value]),
      [nome, nome], como);
    assert.equal(await pagina.evaluate(async () => (await chamar("escalacao")).formacao), nome, como + ": a formação guardada");
  };
  for (const [como, nome, fazer] of escolhas) {
    assert.ok(nome, como);
    await esperarAsCargas(pagina, fazer, "a formação " + nome + " " + como);
    await escolhida(nome, como);
    await contarComandos(pagina);
    for (const tecla of ["3", "4", "5"]) {
      assert.equal(await pagina.evaluate(() => document.activeElement.id), "esc-formacao", como);
      await teclar(tecla);
      await escolhida(nome, `${como}, depois a tecla ${tecla}`);
    }
    assert.equal(await enviados(pagina, "definir_formacao"), 0, como);
  }
}

// The round's result takes no key for a moment after it comes to the front (a second press
// meant for what was there before does not close it unseen): a test's own key for it waits
// that moment out. On a page of the real clock; a fake one moves it by runFor.
export const esperarOResultadoOuvir = (pagina) => esperarNaPagina(pagina,
  () => frente.seletor !== "#modal" || performance.now() - frente.desde >= RESPIRO_DO_RESULTADO_MS,
  "o resultado ouvindo as teclas");

// How many of the list's rows show whole without scrolling, with the button and the credit
// line against the box's visible area and the window.
export function clubesAVista() {
  const lista = document.querySelector("#lista-clubes");
  const caixa = document.querySelector(".inicio-caixa");
  const l = lista.getBoundingClientRect(), c = caixa.getBoundingClientRect();
  const topo = l.top + lista.clientTop + (lista.querySelector(".clubes-cabecalho")?.offsetHeight || 0);
  const base = l.top + lista.clientTop + lista.clientHeight;
  const inteiros = [...lista.querySelectorAll(".clube-linha")].filter((r) => {
    const q = r.getBoundingClientRect();
    return q.top >= topo - 0.5 && q.bottom <= base + 0.5;
  }).length;
  const visivel = { topo: c.top + caixa.clientTop, base: c.top + caixa.clientTop + caixa.clientHeight };
  const inteiro = (s) => {
    const q = document.querySelector(s).getBoundingClientRect();
    return q.height > 0 && q.top >= visivel.topo - 0.5 && q.bottom <= visivel.base + 0.5 && q.bottom <= innerHeight && q.right <= innerWidth;
  };
  return {
    inteiros, total: lista.querySelectorAll(".clube-linha").length,
    rolavel: caixa.scrollHeight - caixa.clientHeight, rolada: caixa.scrollTop,
    botao: inteiro("#btn-comecar"), creditos: inteiro("#creditos-base"),
    textoDosCreditos: document.querySelector("#creditos-base").textContent,
  };
}

// The look of a screen as a table of rows, [screen, selector, property, expected], with
// OPCIONAL at the end of a row whose elements may be absent (a list that can be empty).
// Every element the selector matches is judged. The property is getComputedStyle's, or
// "largura" and "altura", the element's box, or "colunas", a grid's tracks. Expected is a
// string the value must read exactly, or a measure in px: a number (within half a pixel),
// "N+" (at least N) or "A-B" (between). "colunas" expects one measure a track, separated by
// spaces, "*" for a track of any width, and may end in "…" where an auto-fit grid leaves
// its collapsed tracks of 0 px at the end. An expected value may depend on the window: a
// function of its width and height. A ":hover" row judges what the test's pointer is over.
export const OPCIONAL = "opcional";

function medirNaPagina(linhas) {
  return linhas.map(([seletor, propriedade]) => [...document.querySelectorAll(seletor)].map((e) => {
    if (propriedade === "largura") return e.getBoundingClientRect().width;
    if (propriedade === "altura") return e.getBoundingClientRect().height;
    return getComputedStyle(e).getPropertyValue(propriedade === "colunas" ? "grid-template-columns" : propriedade).trim();
  }));
}

const UM_NUMERO = /^\d+(\.\d+)?$/;
const UMA_FAIXA = /^\d+(\.\d+)?(\+|-\d+(\.\d+)?)$/;

function confereAMedida(esperado, medido) {
  if (typeof esperado === "number" || UM_NUMERO.test(esperado)) return Math.abs(+esperado - medido) <= 0.5;
  if (esperado === "*") return true;
  if (esperado.endsWith("+")) return medido >= parseFloat(esperado) - 0.5;
  const [de, ate] = esperado.split("-").map(parseFloat);
  return medido >= de - 0.5 && medido <= ate + 0.5;
}

function confere(propriedade, esperado, medido) {
  if (propriedade === "colunas") {
    const faixas = esperado.split(" ");
    const trilhas = String(medido).split(" ").map(parseFloat);
    if (faixas.at(-1) === "…") {
      faixas.pop();
      while (trilhas.length > faixas.length && trilhas.at(-1) === 0) trilhas.pop();
    }
    return trilhas.length === faixas.length && faixas.every((f, i) => confereAMedida(f, trilhas[i]));
  }
  if (typeof esperado === "number" || UMA_FAIXA.test(esperado)) return confereAMedida(esperado, parseFloat(medido));
  return esperado === medido;
}

// The rows that differ at the page's current size, one readable line each, led by `onde`
// when given and the size.
export async function medidasQueDiferem(pagina, linhas, onde) {
  const { width: largura, height: altura } = pagina.viewportSize();
  const aqui = (onde ? onde + ", " : "") + `${largura}×${altura}`;
  const medidos = await pagina.evaluate(medirNaPagina, linhas.map(([, seletor, propriedade]) => [seletor, propriedade]));
  return linhas.flatMap(([tela, seletor, propriedade, esperado, opcional], i) => {
    const e = typeof esperado === "function" ? esperado(largura, altura) : esperado;
    if (medidos[i].length === 0) return opcional === OPCIONAL ? [] : [`${aqui} | ${tela} | ${seletor} | nenhum elemento`];
    const errado = medidos[i].find((v) => !confere(propriedade, e, v));
    return errado === undefined ? [] :
      [`${aqui} | ${tela} | ${seletor} | ${propriedade} | esperado ${JSON.stringify(e)} | medido ${JSON.stringify(errado)}`];
  });
}

// Texts cut at their line's end or below their box, among the matches of a selector (run in
// the page).
export function cortadosNaPagina(seletor) {
  const todos = [...document.querySelectorAll(seletor)].filter((e) => e.getClientRects().length > 0);
  return {
    n: todos.length,
    cortados: todos.filter((e) => e.scrollWidth > e.clientWidth + 0.5 || e.scrollHeight > e.clientHeight + 0.5)
      .map((e) => e.textContent),
  };
}

// A rule as the plain layout gives it, laid over the page for one count and taken away. The
// count waits two frames for what the page redraws on a change of size; on a page of a fake
// clock, whose frames stand still, `{ quadros: false }` counts at once.
export async function comARegra(pagina, css, medir, { quadros = true } = {}) {
  const estilo = await pagina.addStyleTag({ content: css });
  try {
    if (quadros) await pagina.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    return await medir();
  } finally {
    await estilo.evaluate((e) => e.remove());
  }
}

// The watched match's bench rows by their place, and the reserves whose row does not lie
// whole in view, on top where the pointer would take it (run in the page).
export function linhasDoBanco() {
  const listas = document.querySelector(".av-banco-listas").getBoundingClientRect();
  const caixas = {};
  for (const l of document.querySelectorAll("#av-em-campo .av-jog, #av-reservas .av-jog")) {
    const r = l.getBoundingClientRect();
    caixas[l.dataset.vaga !== undefined ? "vaga " + l.dataset.vaga : "banco " + l.dataset.banco] =
      [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 10) / 10);
  }
  const fora = [...document.querySelectorAll("#av-reservas .av-jog")].filter((l) => {
    const r = l.getBoundingClientRect();
    const noTopo = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)?.closest(".av-jog") === l;
    return !noTopo || r.top < listas.top - 0.5 || r.bottom > listas.bottom + 0.5 || r.bottom > innerHeight;
  }).map((l) => l.querySelector(".nom").textContent);
  return { caixas, fora };
}

// A substitution on the paused watched match as the player makes it, by two clicks of the
// pointer (`clicar(x, y)`, in the page's coordinates): one of the eleven still on, brought
// into view as the player would before his first click, then the reserve furthest down at
// the place he had then. After the first no row of the bench has moved and every reserve is
// in view; the one clicked is the one who came on, and the status line says so. Answers
// who went off and who came on.
export async function conferirTrocaPorDoisCliques(pagina, clicar, onde) {
  const { vaga, sai, idx, nome, restam } = await pagina.evaluate(() => {
    const b = viva.e.banco.filter((j) => !j.usado).at(-1);
    const s = viva.e.em_campo.find((j) => j.em_campo && !j.entrou_do_banco);
    document.querySelector(`#av-em-campo .av-jog[data-vaga="${s.vaga}"]`).scrollIntoView({ block: "nearest" });
    return { vaga: s.vaga, sai: s.nome, idx: b.idx, nome: b.nome, restam: viva.e.subs_restantes };
  });
  const antes = await pagina.evaluate(linhasDoBanco);
  const [x, y, w, h] = antes.caixas["vaga " + vaga];
  await clicar(x + w / 2, y + h / 2);
  // The window's driver may hand the click over before the page has taken it.
  await esperarNaPagina(pagina, (v) => viva.saiu === v, onde + ": quem sai escolhido", vaga);
  const depois = await pagina.evaluate(linhasDoBanco);
  assert.deepEqual(depois.caixas, antes.caixas, onde + ": as linhas do banco se moveram depois de quem sai");
  assert.deepEqual(depois.fora, [], onde + ": reservas fora da vista depois de quem sai");
  const [bx, by, bw, bh] = antes.caixas["banco " + idx];
  await clicar(bx + bw / 2, by + bh / 2);
  await esperarNaPagina(pagina, (n) => viva.e.subs_restantes === n - 1, onde + ": a troca", restam);
  const { entrou, linha } = await pagina.evaluate((v) => ({
    entrou: viva.e.em_campo.find((j) => j.vaga === v).nome,
    linha: document.querySelector("#status").textContent,
  }), vaga);
  assert.equal(entrou, nome, onde + ": quem entrou");
  assert.match(linha, new RegExp("^" + nome + " entrou aos \\d+'\\.$"), onde);
  return { sai, entrou, linha };
}

// The card's footer: a row inside the box, every button on one line, every control (the
// price and the boy's name fields too) whole inside the box's visible part and the window,
// with nothing over it, each field's text (its hint while empty) whole in it; and where the
// focus stands.
function rodapeDaFichaNaPagina() {
  const rodape = document.querySelector("#ficha .ficha-rodape");
  const caixa = document.querySelector(".ficha-caixa");
  const c = caixa.getBoundingClientRect();
  const visivel = { topo: c.top + caixa.clientTop, base: c.top + caixa.clientTop + caixa.clientHeight };
  const umaLinha = document.querySelector("#ficha-fechar").getBoundingClientRect().height;
  const controles = [...rodape.querySelectorAll("button, input")].filter((b) => b.getClientRects().length > 0);
  const botoes = controles.filter((b) => b.matches("button"));
  const nome = (b) => b.textContent || b.placeholder || b.id;
  const escondido = (b) => {
    const r = b.getBoundingClientRect();
    const noMeio = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return r.top < visivel.topo - 0.5 || r.bottom > visivel.base + 0.5 || r.bottom > innerHeight + 0.5 || !b.contains(noMeio);
  };
  const medida = document.createElement("canvas").getContext("2d");
  const textoCortado = (campo) => {
    const estilo = getComputedStyle(campo);
    medida.font = estilo.font;
    const cabe = campo.clientWidth - parseFloat(estilo.paddingLeft) - parseFloat(estilo.paddingRight) -
      (campo.type === "number" ? 15 : 0);
    return medida.measureText(campo.value || campo.placeholder).width > cabe + 0.5;
  };
  const r = (b) => b.getBoundingClientRect();
  return {
    fora: botoes.filter((b) => r(b).right > c.right + 0.5).map(nome),
    textosCortados: controles.filter((b) => b.matches("input") && textoCortado(b)).map(nome),
    dobrados: botoes.filter((b) => r(b).height > umaLinha + 0.5).map(nome),
    escondidos: controles.filter(escondido).map((b) => {
      const aVista = Math.max(0, Math.min(r(b).bottom, visivel.base, innerHeight) - Math.max(r(b).top, visivel.topo));
      return `${nome(b)}: ${Math.round(aVista)} de ${Math.round(r(b).height)} px`;
    }),
    foco: document.activeElement.id,
    caixa: [c.top, c.bottom].map(Math.round),
    rodape: [r(rodape).top, r(rodape).bottom].map(Math.round),
  };
}

// Each footer the card can show, at the page's current size: of the club's oldest player,
// whom the coach can list or retire (the tallest card), the same with the retirement armed,
// of its youngest, and of a rival's. Answers the footers that fail, one line each, and the
// boxes of footer and card of each ([top, bottom]). `pagina` is anything with Playwright's
// `evaluate`.
export async function rodapesDaFichaQueFalham(pagina, onde) {
  const falhas = [], caixas = {};
  const medir = async (estado) => {
    const { caixa, rodape, ...r } = await pagina.evaluate(rodapeDaFichaNaPagina);
    caixas[estado] = { caixa, rodape };
    const foco = estado === "armado" ? "ficha-garoto" : "ficha-fechar";
    const esperado = { fora: [], textosCortados: [], dobrados: [], escondidos: [], foco };
    if (!isDeepStrictEqual(r, esperado)) falhas.push(`${onde} ${estado}: ${JSON.stringify(r)}`);
  };
  const abrir = (quem) => pagina.evaluate(async (q) => {
    const elenco = await chamar("elenco", { clube: q === "de outro clube" ? 1 : null });
    const idade = { "de quem pode se aposentar": 1, "de um garoto": -1 }[q] || 0;
    await abrirFicha(elenco.reduce((a, b) => ((b.idade - a.idade) * idade > 0 ? b : a)).id);
    return { aposentar: !$("#ficha-aposentar").hidden, negociar: !$("#ficha-negociar").hidden };
  }, quem);
  const veterano = await abrir("de quem pode se aposentar");
  assert.ok(veterano.aposentar, onde + ": o mais velho do elenco pode se aposentar");
  await medir("de quem pode se aposentar");
  // Retiring is two clicks on the same button: armed, it stays under the pointer.
  const antes = await pagina.evaluate(() => {
    const r = $("#ficha-aposentar").getBoundingClientRect();
    $("#ficha-aposentar").click();
    return { x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2, topo: r.top, esquerda: r.left };
  });
  await esperarNaPagina(pagina, () => !$("#ficha-garoto").hidden, "a aposentadoria armada");
  const depois = await pagina.evaluate(({ x, y }) => {
    const r = $("#ficha-aposentar").getBoundingClientRect();
    return { sobOPonteiro: $("#ficha-aposentar").contains(document.elementFromPoint(x, y)), topo: r.top, esquerda: r.left };
  }, antes);
  if (!depois.sobOPonteiro || Math.abs(depois.topo - antes.topo) > 0.5 || Math.abs(depois.esquerda - antes.esquerda) > 0.5) {
    falhas.push(`${onde}: armado, o botão sai de onde foi clicado: ${JSON.stringify({ antes, depois })}`);
  }
  await medir("armado");
  for (const quem of ["de um garoto", "de outro clube"]) {
    await pagina.evaluate(() => fecharFicha());
    assert.equal((await abrir(quem)).negociar, quem === "de outro clube", onde + " " + quem);
    await medir(quem);
  }
  await pagina.evaluate(() => fecharFicha());
  return { falhas, caixas };
}
