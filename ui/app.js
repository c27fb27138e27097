"use strict";
// Quintavera: the page's frame (failures, shared helpers, the bridge, the top bar, tabs,
// keys, the offer and the dismissal) and the start screen; each other screen has a file
// of its own. No script holds a game rule: every figure comes from a command of the core,
// called through the window's bridge object.
//
// Anything that comes from the core (club, player and coach names, news, the
// core's own sentences) is outside input and always goes into the page as text:
// through textContent, the `el` builder or `escapar`, never as raw markup.

// ---------------------------------------------------------------- failures first

function escapar(valor) {
  return String(valor)
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}

function falharFeio(msg) {
  const capa = document.createElement("div");
  capa.className = "falha";
  capa.style.cssText =
    "position:fixed;top:0;right:0;bottom:0;left:0;z-index:99;background:#5a1f1f;color:#fff;" +
    "padding:26px;font:13px/1.6 Consolas,'DejaVu Sans Mono',monospace;white-space:pre-wrap;" +
    "overflow:auto;";
  capa.textContent = "Falha ao iniciar a interface:\n\n" + String(msg);
  document.body.appendChild(capa);
}

window.addEventListener("error", (ev) => {
  falharFeio(String(ev.message) + "\n(linha " + ev.lineno + ")");
});
window.addEventListener("unhandledrejection", (ev) => {
  falharFeio("Promessa rejeitada: " + String(ev.reason));
});

// ---------------------------------------------------------------- shared helpers

const $ = (seletor) => document.querySelector(seletor);
const $$ = (seletor) => Array.from(document.querySelectorAll(seletor));

// Builds an element; strings among the children become text nodes, never markup.
function el(tag, atributos, ...filhos) {
  const e = document.createElement(tag);
  for (const [chave, valor] of Object.entries(atributos || {})) {
    if (valor === null || valor === undefined || valor === false) continue;
    if (chave === "classe") e.className = valor;
    else if (chave.startsWith("on") && typeof valor === "function") e.addEventListener(chave.slice(2), valor);
    else e.setAttribute(chave, valor === true ? "" : String(valor));
  }
  for (const f of filhos.flat()) {
    if (f === null || f === undefined || f === false) continue;
    e.append(f instanceof Node ? f : document.createTextNode(String(f)));
  }
  return e;
}

const estado = {
  painel: null,
  clubes: [],
  paises: [],
  paisEscolhido: null,
  paisTabela: null,
  estadualTabela: null,
  demissaoVista: null,
  demissaoNova: false,
  divisaoEscolhida: 1,
  clubeEscolhido: null,
  divisaoTabela: 1,
  trocaSelecionada: null,
  ordem: { col: null, desc: false },
  clubesCarreira: [],
};
let nomesDivisaoAtuais = null;
let campeonatosDoMundo = [];
let paisesDoMundo = [];

const NOMES_DIVISAO = ["Série A", "Série B", "Série C", "Série D"];
const MESES = ["janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
  "agosto", "setembro", "outubro", "novembro", "dezembro"];
const DIAS = ["dom", "seg", "ter", "qua", "qui", "sex", "sáb"];

// Same text as the core's money text. The quotient is rounded to one decimal from
// its exact value, and an exact half goes to the even tenth (toFixed would go up).
function dinheiro(v) {
  const n = Number(v);
  const sinal = n < 0 ? "-" : "";
  const a = Math.abs(n);
  if (a >= 1000000) {
    const q = a / 1000000;
    let texto;
    const quartos = q * 4; // exact: a tie in tenths is an odd number of quarters
    if (Number.isInteger(quartos) && quartos % 2 === 1) {
      const baixo = Math.floor(q * 10);
      const dez = baixo % 2 === 0 ? baixo : baixo + 1;
      texto = Math.floor(dez / 10) + "." + (dez % 10);
    } else {
      texto = q.toFixed(1);
    }
    return sinal + "R$ " + texto.replace(".", ",") + " mi";
  }
  if (a >= 1000) return sinal + "R$ " + Math.floor(a / 1000) + " mil";
  return sinal + "R$ " + a;
}

function faixa(v) {
  if (v >= 75) return "bom";
  if (v >= 55) return "medio";
  return "ruim";
}

function nomeDivisao(d) {
  const achada = (nomesDivisaoAtuais || []).find((x) => x.nivel === d);
  if (achada && achada.nome) return achada.nome;
  if (d >= 1 && d <= NOMES_DIVISAO.length) return NOMES_DIVISAO[d - 1];
  return "Divisão " + d;
}

function divisoesDoPais(codigo) {
  const pais = estado.paises.find((p) => p.codigo === codigo);
  return pais ? pais.divisoes : [];
}

// A club's crest: the image covers the code when its file exists, and removes
// itself when it doesn't, leaving the code as text.
function brasao(sigla) {
  const img = el("img", { src: "escudos/" + encodeURIComponent(sigla) + ".png", alt: "" });
  img.addEventListener("error", () => img.remove());
  return el("span", { classe: "brasao", title: sigla }, img, el("b", null, sigla));
}

// A name, a club or a line that its list may cut with an ellipsis: the whole text is its
// tooltip, so hovering shows what the column had no room for.
function comTextoInteiro(elemento, texto) {
  elemento.title = texto;
  return elemento;
}

function maiuscula(texto) {
  const s = String(texto);
  return s.charAt(0).toUpperCase() + s.slice(1);
}

function nomeDaCopa() {
  return (estado.painel && estado.painel.copa_nome) || "Copa nacional";
}

function etiquetaDeOrigem(r) {
  const paisDaCarreira = estado.painel ? estado.painel.pais : null;
  if (r.pais && r.pais !== paisDaCarreira) return r.pais;
  const nome = nomeDivisao(r.divisao);
  return nome.charAt(nome.length - 1);
}

function dataCurta(d) {
  return d.dia + " de " + MESES[d.mes - 1];
}

function paisDaTabela() {
  const lista = paisesDoMundo.length ? paisesDoMundo : estado.paises;
  return lista.find((p) => p.codigo === estado.paisTabela) || null;
}

function divisoesDaTabela(seletor) {
  if (seletor === "#abas-tabela" && estado.paisTabela) {
    const pais = paisDaTabela();
    if (pais) return pais.divisoes;
  }
  return nomesDivisaoAtuais || [];
}

function desenharAbasDeDivisao(seletor, marcada) {
  const caixa = $(seletor);
  if (!caixa) return;
  caixa.replaceChildren();
  for (const d of divisoesDaTabela(seletor)) {
    const ativa = d.nivel === marcada();
    caixa.append(el("button", { classe: ativa ? "aba ativa" : "aba", "data-div": d.nivel }, d.nome || nomeDivisao(d.nivel)));
  }
}

function chaveDeCampeonato(c) {
  return c.tipo === "estadual" ? "e:" + c.pais + ":" + c.uf : "l:" + c.pais + ":" + c.divisao;
}

function campeonatoAtual() {
  if (estado.estadualTabela) return "e:" + estado.estadualTabela.pais + ":" + estado.estadualTabela.uf;
  const pais = estado.paisTabela || (estado.painel ? estado.painel.pais : "");
  return "l:" + pais + ":" + estado.divisaoTabela;
}

// The market's country filter, filled once, and its division filter.
async function preencherFiltroDeDivisao() {
  const paises = $("#f-pais");
  if (paises && !paisesDoMundo.length) {
    try {
      paisesDoMundo = await chamar("listar_paises_do_mundo");
    } catch (erro) {
      paisesDoMundo = [];
    }
    paises.replaceChildren(el("option", { value: "" }, "Todos os países"),
      ...paisesDoMundo.map((p) => el("option", { value: p.codigo }, p.nome)));
    paises.value = estado.painel ? estado.painel.pais : "";
    paises.onchange = () => {
      divisoesDoFiltro();
      const divisao = $("#f-divisao");
      if (divisao) divisao.value = "";
    };
  }
  divisoesDoFiltro();
}

function divisoesDoFiltro() {
  const divisao = $("#f-divisao");
  if (!divisao) return;
  const paises = $("#f-pais");
  const pais = paises ? paisesDoMundo.find((p) => p.codigo === paises.value) : null;
  const lista = pais ? pais.divisoes : (nomesDivisaoAtuais || []);
  const antes = divisao.value;
  divisao.replaceChildren(el("option", { value: "" }, "Todas as divisões"),
    ...lista.map((d) => el("option", { value: d.nivel }, d.nome || nomeDivisao(d.nivel))));
  divisao.value = lista.some((d) => String(d.nivel) === antes) ? antes : "";
}

// ---------------------------------------------------------------- status and bridge

function status(msg) {
  const texto = String(msg);
  $("#status").textContent = texto;
  if (!$("#tela-inicio").hidden) {
    const caixa = $("#erro-inicio");
    caixa.textContent = texto;
    caixa.hidden = false;
  }
}

// A refusal stays on the status line (and in the start screen's box) until another message
// replaces it: a command that succeeds afterwards writes nothing of its own there.
async function chamar(cmd, args) {
  try {
    return args === undefined ? await window.ponte.invoke(cmd) : await window.ponte.invoke(cmd, args);
  } catch (erro) {
    status("Erro: " + erro);
    throw erro;
  }
}

// ---------------------------------------------------------------- number fields

// The cap of a field whose command takes a 64-bit figure and whose markup names no max:
// the largest whole number that JSON carries exactly.
const MAIOR_INTEIRO = Number.MAX_SAFE_INTEGER;

function numeroLegivel(n) {
  return Number(n).toLocaleString("pt-BR");
}

// The one check of every number field before its command: a whole number between the
// field's own min and max, which the markup sets inside the range of the command's
// argument (an 8-bit age or skill, a 64-bit sum of money). Answers { valor } (null for an
// empty field when `vazioVale`), or null when the field is out of range: the field then
// carries a Portuguese hint and the caller sends nothing.
function lerCampoNumerico(seletor, vazioVale = true) {
  const campo = $(seletor);
  const texto = campo.value.trim();
  const min = campo.min === "" ? -MAIOR_INTEIRO : Math.max(Number(campo.min), -MAIOR_INTEIRO);
  const max = campo.max === "" ? MAIOR_INTEIRO : Math.min(Number(campo.max), MAIOR_INTEIRO);
  const faixaDoCampo = max === MAIOR_INTEIRO
    ? "a partir de " + numeroLegivel(min) : "de " + numeroLegivel(min) + " a " + numeroLegivel(max);
  let valor = null;
  let problema = null;
  // A number field answers "" for text it can't read, such as "1,5,": that is no number.
  if (campo.validity && campo.validity.badInput) problema = "Isto não é um número: use um número inteiro " + faixaDoCampo + ".";
  else if (texto === "") {
    if (!vazioVale) problema = "Preencha com um número inteiro " + faixaDoCampo + ".";
  } else {
    valor = Number(texto);
    if (!Number.isInteger(valor) || valor < min || valor > max) problema = "Use um número inteiro " + faixaDoCampo + ".";
  }
  marcarCampo(campo, problema);
  return problema ? null : { valor };
}

// A money field holds bare digits (a number field takes nothing else): the sum is read
// beside it as the page writes money everywhere, kept up to date as it is typed.
const CAMPOS_DE_DINHEIRO = ["#f-valor", "#neg-valor", "#neg-salario", "#ficha-preco"];

function lerDinheiroDoCampo(seletor) {
  const campo = $(seletor);
  if (!campo) return;
  let leitura = campo.parentElement.querySelector(":scope > .dinheiro-lido[data-campo='" + campo.id + "']");
  if (!leitura) {
    leitura = el("span", { classe: "dinheiro-lido fraco", "data-campo": campo.id, "aria-live": "polite" });
    campo.after(leitura);
  }
  const texto = campo.value.trim();
  const n = Number(texto);
  leitura.textContent = texto !== "" && Number.isFinite(n) ? dinheiro(n) : "";
}

function ligarCamposDeDinheiro() {
  for (const s of CAMPOS_DE_DINHEIRO) {
    const campo = $(s);
    if (!campo) continue;
    campo.addEventListener("input", () => lerDinheiroDoCampo(s));
    lerDinheiroDoCampo(s);
  }
}

// The hint sits right after its field, made the first time it is needed.
function marcarCampo(campo, problema) {
  let dica = campo.nextElementSibling;
  if (!dica || !dica.classList.contains("dica-campo")) {
    if (!problema) return;
    dica = el("span", { classe: "dica-campo", role: "alert" });
    campo.after(dica);
  }
  campo.classList.toggle("invalido", Boolean(problema));
  if (problema) campo.setAttribute("aria-invalid", "true");
  else campo.removeAttribute("aria-invalid");
  dica.textContent = problema || "";
  dica.hidden = !problema;
}

// ---------------------------------------------------------------- start

function ponteDisponivel() {
  let falta = null;
  if (typeof window.ponte !== "object" || window.ponte === null) falta = "window.ponte";
  else if (typeof window.ponte.invoke !== "function") falta = "window.ponte.invoke";
  if (falta === null) return true;
  falharFeio(
    "A ponte com o backend não está disponível (" + falta + ").\n" +
    "Em geral a configuração da janela não expõe a ponte como objeto global da página.\n" +
    "Ou a página foi aberta direto num navegador, e não pelo executável do jogo.");
  return false;
}

// A refusal of the core (the bridge's text) is already on the status line through
// `chamar`, and the screen goes on from where it was. Anything else is a fault of the
// page and goes on to the failure overlay.
function seguirAposRecusa(erro) {
  if (typeof erro !== "string") throw erro;
}

// A button's command under way: it and the other buttons of its card are off until the
// answer, so a double click sends one command. A refusal puts them back as they were and
// the screen goes on; after a success the caller draws the card again.
async function comBotoesDesligados(botoes, acao) {
  const antes = botoes.map((b) => b.disabled);
  botoes.forEach((b) => { b.disabled = true; });
  try {
    await acao();
  } catch (erro) {
    botoes.forEach((b, i) => { b.disabled = antes[i]; });
    seguirAposRecusa(erro);
  }
}

// The second click of a double click (or a third): it never confirms what the first click
// of the same double click armed, which would leave no moment to read the confirming label.
function cliqueRepetido(ev) {
  return Boolean(ev) && ev.detail > 1;
}

// ---------------------------------------------------------------- shared rows

// The formation of an eleven read from its slots, so the page never writes one that the
// eleven on the pitch doesn't show.
function formacaoDaSelecao(vagas) {
  const conta = (papel) => vagas.filter((v) => v.papel === papel).length;
  return [conta("ZAG"), conta("MEI"), conta("ATA")].join("-");
}

// One knockout tie; the side that went through is bold wherever it played.
function linhaDeJogoDeCopa(j) {
  const lado = (sigla, nome) => el("span", { classe: j.vencedor && j.vencedor === sigla ? "passou" : null },
    brasao(sigla), " ", nome);
  const placar = j.placar ? j.placar[0] + " x " + j.placar[1] : "x";
  return el("div", { classe: j.seu_jogo ? "copa-jogo seu" : "copa-jogo" },
    lado(j.sigla_m, j.mandante),
    el("span", { classe: "copa-placar" }, placar),
    lado(j.sigla_v, j.visitante),
    j.penaltis ? [" ", el("span", { classe: "copa-pen" },
      "(" + j.penaltis[0] + "–" + j.penaltis[1] + " nos pênaltis)")] : null);
}

// ---------------------------------------------------------------- start screen

// The public ranking page, named in the ranking box without its scheme.
const PAGINA_DO_RANKING = "ranking.quintavera.invalid/ranking";

async function iniciarTelaInicial() {
  estado.clubes = await chamar("listar_clubes");
  estado.paises = await chamar("listar_paises");
  await carregarInstalacao();
  if (estado.paises.length) {
    const primeiro = estado.paises[0];
    estado.paisEscolhido = primeiro.codigo;
    estado.divisaoEscolhida = primeiro.divisoes.length ? primeiro.divisoes[0].nivel : 1;
    nomesDivisaoAtuais = primeiro.divisoes;
  }
  if (await chamar("tem_save")) $("#btn-continuar").hidden = false;
  // A missing credit never keeps the game from opening.
  chamar("creditos_base").then((texto) => { $("#creditos-base").textContent = texto; }, () => {});
  desenharPaises();
  desenharAbasDivisao();
  desenharClubes();
  $("#btn-comecar").addEventListener("click", comecarCarreira);
  $("#btn-continuar").addEventListener("click", continuarCarreira);
  $("#btn-salvar-apelido").addEventListener("click", salvarApelido);
  $("#apelido").addEventListener("keydown", (ev) => {
    if (ev.key !== "Enter") return;
    ev.preventDefault();
    salvarApelido();
  });
  $("#ranking-ligado").addEventListener("change", trocarRanking);
}

// A tab of the start screen's choice: picking one clears the picked club (the same club
// may be listed again) and redraws the choice.
function abaDeEscolha(rotulo, ativa, escolher) {
  return el("button", {
    classe: ativa ? "aba ativa" : "aba",
    onclick: () => {
      escolher();
      estado.clubeEscolhido = null;
      $("#btn-comecar").disabled = true;
      desenharPaises();
      desenharAbasDivisao();
      desenharClubes();
    },
  }, rotulo);
}

function desenharPaises() {
  const abas = $("#abas-pais");
  abas.replaceChildren();
  $("#campo-pais").hidden = estado.paises.length < 2;
  if (estado.paises.length < 2) return;
  abas.append(...estado.paises.map((pais) => abaDeEscolha(pais.nome, pais.codigo === estado.paisEscolhido, () => {
    // the levels of the previous country need not exist in this one
    estado.paisEscolhido = pais.codigo;
    nomesDivisaoAtuais = pais.divisoes;
    estado.divisaoEscolhida = pais.divisoes.length ? pais.divisoes[0].nivel : 1;
  })));
}

function desenharAbasDivisao() {
  $("#abas-divisao").replaceChildren(...divisoesDoPais(estado.paisEscolhido).map((d) =>
    abaDeEscolha(d.nome, d.nivel === estado.divisaoEscolhida, () => { estado.divisaoEscolhida = d.nivel; })));
}

function desenharClubes() {
  const lista = $("#lista-clubes");
  lista.replaceChildren();
  // sort is stable: clubs of equal strength keep the core's order
  const clubes = estado.clubes
    .filter((c) => c.pais === estado.paisEscolhido && c.divisao === estado.divisaoEscolhida)
    .sort((a, b) => b.forca - a.forca);
  if (clubes.length) {
    lista.append(el("div", { classe: "clubes-cabecalho" },
      el("span", null, ""), el("span", null, "Clube"),
      el("span", { classe: "num", title: "Força do elenco: a média dos 11 melhores" }, "Força"),
      el("span", { classe: "num", title: "Lugares no estádio" }, "Estádio"),
      el("span", { classe: "num" }, "Caixa")));
  }
  for (const c of clubes) {
    const linha = el("div", { classe: "clube-linha", "data-id": c.id },
      el("span", { classe: "sigla" }, brasao(c.sigla)),
      el("span", null, c.nome),
      el("span", { classe: "num " + faixa(c.forca) }, c.forca),
      el("span", { classe: "num fraco" }, Math.round(c.estadio / 1000) + "k"),
      el("span", { classe: "num fraco" }, dinheiro(c.caixa)));
    linha.addEventListener("click", () => {
      $$("#lista-clubes .clube-linha").forEach((l) => l.classList.remove("sel"));
      linha.classList.add("sel");
      estado.clubeEscolhido = c.id;
      $("#btn-comecar").disabled = false;
    });
    lista.append(linha);
  }
  if (!clubes.length) {
    lista.append(el("p", { classe: "fraco" }, "Nenhum clube veio do backend para esta divisão (" +
      estado.clubes.length + " clubes no total). Escolher um clube é o que libera o botão."));
  }
}

async function comecarCarreira() {
  const botao = $("#btn-comecar");
  botao.disabled = true;
  status("Criando a carreira...");
  let painel;
  try {
    painel = await chamar("novo_jogo", {
      opts: { tecnico: $("#nome-tecnico").value, clube: estado.clubeEscolhido, seed: null },
    });
  } catch (erro) {
    botao.disabled = false;
    seguirAposRecusa(erro);
    return;
  }
  entrarNoJogo(painel);
}

async function continuarCarreira() {
  let painel;
  try {
    painel = await chamar("carregar");
  } catch (erro) {
    seguirAposRecusa(erro);
    return;
  }
  entrarNoJogo(painel);
}

async function carregarInstalacao() {
  estado.instalacao = await chamar("estado_instalacao");
  desenharInstalacao();
}

function desenharInstalacao() {
  const i = estado.instalacao;
  if (!i) return;
  $("#ranking-ligado").checked = Boolean(i.ranking);
  $("#apelido").value = i.apelido || "";
  $("#apelido-form").hidden = !i.ranking;
  let texto;
  if (!i.ranking) texto = "Desligado: nada sai deste computador.";
  else if (i.apelido) {
    texto = "Você aparece como \"" + i.apelido + "\" em " + PAGINA_DO_RANKING +
      ". Só o resultado das temporadas — nunca o save.";
  } else texto = "Escolha um apelido para aparecer no ranking. Sem ele, nada seu é publicado.";
  $("#ranking-detalhe").textContent = texto;
}

// These two go to the bridge itself: they never refuse, and a failure of theirs is a
// broken bridge.
async function salvarApelido() {
  estado.instalacao = await window.ponte.invoke("definir_apelido", { apelido: $("#apelido").value });
  desenharInstalacao();
  status(estado.instalacao.apelido ? "Apelido salvo." : "Apelido removido.");
}

async function trocarRanking() {
  const ligado = $("#ranking-ligado").checked;
  estado.instalacao = await window.ponte.invoke("definir_ranking", { ligado });
  desenharInstalacao();
  status(ligado ? "Ranking ligado." : "Ranking desligado. A fila de eventos foi apagada.");
}

// ---------------------------------------------------------------- game screen

// The Times tab's state: the club page open there and the division listed.
const times = { aberto: null, divisao: 1 };

function entrarNoJogo(painel) {
  $("#tela-inicio").hidden = true;
  $("#tela-jogo").hidden = false;
  aplicarPainel(painel);
  // Club indices are the same in every career: a page left open would show the wrong club.
  times.aberto = null;
  times.divisao = painel.divisao;
  mostrarAba("clube");
  status("Carreira iniciada. Boa sorte.");
  // Without a club there is nothing else to do; the strip alone would look stuck.
  if (estado.demissaoNova) abrirDemissao();
}

function ativa(seletor) {
  return !$(seletor).hidden;
}

// The overlays opened through here, the latest last, each with the buttons it gives the
// focus to: one closed over another still shown hands the focus back to the one beneath.
const sobreposicoesAbertas = [];

// Every overlay opens through here: at its top, every scrolling part of it too (a hidden
// box keeps the scroll its last opening left), and the focus on its button without
// scrolling the box, which a button at the box's foot would pull down past the name.
// `focos`: the buttons that may take the focus, in order: the first one that is on takes
// it; with none on, the overlay's first control that is does, so the keys never stay behind.
function abrirSobreposicao(seletor, ...focos) {
  const sobreposicao = $(seletor);
  sobreposicao.hidden = false;
  for (const parte of sobreposicao.querySelectorAll("*")) {
    if (parte.scrollTop) parte.scrollTop = 0;
  }
  esquecerSobreposicao(seletor);
  sobreposicoesAbertas.push({ seletor, focos });
  focarNaSobreposicao(sobreposicao, focos);
}

function focarNaSobreposicao(sobreposicao, focos) {
  if (!focos.length) return;
  const alvo = focos.map((f) => $(f)).find(podeTerFoco) || lugaresDeFoco(sobreposicao)[0];
  if (alvo) focarComAnel(alvo, { preventScroll: true });
}

// Where the keyboard may stand inside an overlay, in the document's order: what is shown,
// on, and not taken out of the Tab order.
const LUGARES_DE_FOCO = "button, input, select, textarea, summary, a[href], [tabindex]";

// Shown means drawn: a closed `details` keeps its content's boxes but hides it, and the
// browser gives such an element no focus.
function podeTerFoco(e) {
  if (!e || e.disabled || e.tabIndex < 0) return false;
  if (e.checkVisibility) return e.checkVisibility({ visibilityProperty: true });
  return e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
}

function lugaresDeFoco(sobreposicao) {
  return Array.from(sobreposicao.querySelectorAll(LUGARES_DE_FOCO)).filter(podeTerFoco);
}

// A focus the page gives (the overlay's button that Enter would press) shows its ring as the
// keyboard's does: WebKit draws none for a focus given by a script until Tab has been used.
function focarComAnel(alvo, opcoes) {
  alvo.focus(opcoes);
  if (document.activeElement !== alvo) return;
  alvo.classList.add("foco-marcado");
  alvo.addEventListener("blur", () => alvo.classList.remove("foco-marcado"), { once: true });
}

function esquecerSobreposicao(seletor) {
  const i = sobreposicoesAbertas.findIndex((s) => s.seletor === seletor);
  if (i >= 0) sobreposicoesAbertas.splice(i, 1);
}

// A card closed over the round's result would leave the focus on its hidden button, or on
// the page's body after a click beside its box, and the keys would reach neither: the
// overlay still shown beneath takes it back, on its own button.
function fecharSobreposicao(seletor) {
  const sobreposicao = $(seletor);
  if (!sobreposicao) return;
  const ativo = document.activeElement;
  const focoSemLugar = !ativo || ativo === document.body || sobreposicao.contains(ativo);
  sobreposicao.hidden = true;
  esquecerSobreposicao(seletor);
  if (!focoSemLugar) return;
  const deBaixo = sobreposicoesAbertas.filter((s) => ativa(s.seletor)).pop();
  if (deBaixo) focarNaSobreposicao($(deBaixo.seletor), deBaixo.focos);
}

// ---------------------------------------------------------------- the screen in front

// The screen the keys are for: the last overlay shown in the document's order (a later one
// covers an earlier one), or the page itself (null), with the moment it came to the front.
// Kept from the overlays' own `hidden`, so every way one is shown or hidden counts (Escape,
// a command's answer, a click).
const frente = { seletor: null, desde: 0 };

// The keys whose press was swallowed: their release goes with it (a button's Space acts on
// the release).
const teclasEngolidas = new Set();

// The round's result comes up by itself, at the end of a count or of a match, or uncovered
// when a card over it closes, under the finger that did it: for this long it takes no Enter,
// Space or Escape, so a second press meant for what was there before (the count's "Continuar",
// the card's "Fechar", a double tap 40 to 250 ms later) does not close it unseen. Half a
// second is more than a double tap takes (GTK's double-click time is 400 ms) and less than
// anyone takes to read a score; the mouse is not held back.
const RESPIRO_DO_RESULTADO_MS = 500;

// The overlay shown on top: the last shown in the document's order.
function sobreposicaoAberta() {
  return $$(".modal").filter((m) => !m.hidden).pop() || null;
}

function sobreposicaoDeCima() {
  const aberta = sobreposicaoAberta();
  return aberta ? "#" + aberta.id : null;
}

function acompanharAFrente() {
  const deCima = sobreposicaoDeCima();
  if (deCima === frente.seletor) return;
  frente.seletor = deCima;
  frente.desde = performance.now();
}

function vigiarAFrente() {
  const observador = new MutationObserver(acompanharAFrente);
  for (const sobreposicao of $$(".modal")) observador.observe(sobreposicao, { attributes: true, attributeFilter: ["hidden"] });
  acompanharAFrente();
}

// Before every other handler. Enter, Space and Escape do nothing as a held key's repeat (the
// Enter that closed the count, still down over the result, or over the page once the
// result is closed), nor when they reach the round's result within its moment; inside a
// field the keys stay the field's. Tab walks the overlay in front only.
function teclaNaFrente(ev) {
  if (ev.key === "Tab") {
    tabNaSobreposicao(ev);
    return;
  }
  if (ev.key !== "Enter" && ev.key !== " " && ev.key !== "Escape") return;
  const codigo = ev.code || ev.key;
  teclasEngolidas.delete(codigo);
  const alvo = ev.target;
  if (alvo && ["SELECT", "INPUT", "TEXTAREA"].includes(alvo.tagName)) return;
  const cedoDemais = frente.seletor === "#modal" && performance.now() - frente.desde < RESPIRO_DO_RESULTADO_MS;
  if (!ev.repeat && !cedoDemais) return;
  ev.preventDefault();
  ev.stopImmediatePropagation();
  teclasEngolidas.add(codigo);
}

function teclaSolta(ev) {
  if (!teclasEngolidas.delete(ev.code || ev.key)) return;
  ev.preventDefault();
  ev.stopImmediatePropagation();
}

// Tab and Shift+Tab go round the overlay in front, the last place to the first and back; from
// anywhere outside it, the first Tab enters at its first place (Shift+Tab at its last).
function tabNaSobreposicao(ev) {
  const deCima = sobreposicaoDeCima();
  if (!deCima) return;
  ev.preventDefault();
  const sobreposicao = $(deCima);
  const lugares = lugaresDeFoco(sobreposicao);
  if (!lugares.length) return;
  const ativo = document.activeElement;
  let alvo;
  if (!ativo || !sobreposicao.contains(ativo)) {
    alvo = ev.shiftKey ? lugares[lugares.length - 1] : lugares[0];
  } else if (ev.shiftKey) {
    const antes = lugares.filter((e) => e.compareDocumentPosition(ativo) & Node.DOCUMENT_POSITION_FOLLOWING);
    alvo = antes.length ? antes[antes.length - 1] : lugares[lugares.length - 1];
  } else {
    alvo = lugares.find((e) => e.compareDocumentPosition(ativo) & Node.DOCUMENT_POSITION_PRECEDING) || lugares[0];
  }
  focarComAnel(alvo);
}

function abaAtiva() {
  const botao = $("#atalhos .atalho.ativa");
  return botao ? botao.dataset.aba : null;
}

function marcarBadge(seletor, n) {
  const badge = $(seletor);
  badge.hidden = !n;
  if (n) badge.textContent = String(n);
}

function aplicarPainel(p) {
  estado.painel = p;

  if (p.divisoes_do_pais && p.divisoes_do_pais.length) {
    // An offer from abroad changes the country in mid-season: names and levels follow it.
    nomesDivisaoAtuais = p.divisoes_do_pais;
    const existe = (nivel) => nomesDivisaoAtuais.some((d) => d.nivel === nivel);
    if (!existe(estado.divisaoTabela)) estado.divisaoTabela = p.divisao;
    if (!existe(times.divisao)) times.divisao = p.divisao;
    desenharSeletorDeCampeonato().catch(seguirAposRecusa);
    desenharAbasDeDivisao("#abas-tabela", () => estado.divisaoTabela);
    desenharAbasDeDivisao("#abas-times", () => times.divisao);
    preencherFiltroDeDivisao();
  }

  $("#escudo").replaceChildren(brasao(p.clube_sigla));
  $("#topo-clube").textContent = p.clube_nome;
  $("#topo-divisao").textContent = nomeDivisao(p.divisao) + " · " + p.tecnico;
  $("#topo-posicao").textContent = p.posicao ? p.posicao + "º" : "-";
  $("#topo-pontos").textContent = String(p.pontos);
  // The bar counts the club's own league, not the season's access rounds after it.
  const rodadas = p.rodadas_da_divisao;
  $("#topo-rodada").textContent = Math.min(p.rodada + 1, rodadas) + "/" + rodadas;
  $("#topo-temporada").textContent = String(p.temporada);
  $("#topo-caixa").textContent = dinheiro(p.caixa);
  $("#topo-caixa").className = p.caixa < 0 ? "ruim" : "";

  aplicarProximoJogo(p);

  $("#clube-posicao").textContent = p.posicao ? p.posicao + "º lugar" : "-";
  $("#clube-pontos").textContent = p.pontos + " pontos em " + Math.min(p.rodada, rodadas) + " rodadas";
  const forca = $("#clube-forca");
  const temForca = typeof p.forca === "number";
  forca.textContent = temForca ? String(p.forca) : "-";
  forca.className = temForca ? "grande " + faixa(p.forca) : "grande";

  for (const nome of ["linha", "largura", "pressao"]) {
    const barra = $("#s-" + nome);
    if (!barra) continue;
    barra.value = String(Math.round(p.tatica[nome] * 100));
    $("#v-" + nome).textContent = barra.value;
  }
  // An advance may have injured or suspended a taker.
  if (abaAtiva() === "escalacao") carregarBatedores().catch(seguirAposRecusa);

  marcarBadge("#badge-vestiario", p.conversas_pendentes);
  marcarBadge("#badge-treino", p.elenco_em_risco);
  marcarBadge("#badge-elenco", p.contratos_a_vencer);
  $("#badge-selecao").hidden = !p.convite_selecao;
  if (abaAtiva() === "vestiario") carregarVestiario().catch(seguirAposRecusa);
  if (abaAtiva() === "treino") carregarTreino().catch(seguirAposRecusa);

  if (p.historico.length) {
    $("#historico").replaceChildren(...p.historico.slice(-14).reverse().map((linha) => el("li", null, linha)));
  }

  // During a World Cup there is no round to advance: the button plays its next stage.
  $("#btn-avancar").textContent = p.mundial_em_andamento ? "Copa do Mundo »"
    : p.temporada_encerrada ? "Nova temporada »" : "Avançar »";

  aplicarCarreira(p);
}

function aplicarProximoJogo(p) {
  let titulo, linha;
  if (p.proximo) {
    const j = p.proximo;
    titulo = (j.em_casa ? "vs " : "em ") + j.adversario;
    linha = p.compromisso + " · " + (j.em_casa ? "em casa" : "fora de casa") + " · elenco do adversário " +
      j.forca_adversario;
  } else if (p.meio_de_semana) {
    titulo = "Sem jogo no meio de semana";
    linha = "Os outros jogam a quarta-feira. Avance para chegar à sua rodada.";
  } else if (p.rodada < p.total_rodadas) {
    // The league is over, the year is not; a coach abroad is not told of a play-off he doesn't play.
    titulo = "Sem jogo nesta rodada";
    linha = nomeDivisao(p.divisao) + (p.pais === "BRA"
      ? " encerrada — falta o mata-mata do acesso da Série D."
      : " encerrada — o ano ainda tem as decisões do acesso em outro campeonato.");
  } else {
    titulo = "Temporada encerrada";
    linha = "Avance para começar a próxima.";
  }
  $("#proximo-jogo").textContent = titulo;
  $("#proximo-detalhe").textContent = linha;
}

function leituraDoCartaz(c) {
  if (c < 38) return "ninguém está de olho ainda";
  if (c < 55) return "clubes pequenos já perguntam por você";
  if (c < 75) return "seu nome circula no mercado";
  return "você está entre os mais cobiçados";
}

function plural(n, palavra) {
  return n + " " + palavra + (n > 1 ? "s" : "");
}

function aplicarCarreira(p) {
  $("#clube-cartaz").textContent = String(p.cartaz);
  $("#clube-reputacao").textContent = "reputação " + p.reputacao_tecnico + " · " + leituraDoCartaz(p.cartaz);

  aplicarDiretoria(p);

  // "New" is per club: the offer stays three rounds, and one already shown never reopens.
  const q = p.proposta || null;
  $("#aviso-proposta").hidden = !q;
  estado.propostaNova = Boolean(q) && estado.propostaVista !== q.clube;
  if (q) {
    const r = q.rodadas_para_responder;
    $("#aviso-proposta-texto").replaceChildren(el("b", null, q.nome), " (" + q.nome_divisao +
      ") quer você no comando — " +
      (r > 0 ? "responda em até " + plural(r, "rodada") + "." : "esta é a última rodada para responder."));
  } else {
    estado.propostaVista = null;
  }

  carregarCurriculo().catch(seguirAposRecusa);
  carregarTrofeus("#trofeus", "#trofeus-dica", null).catch(seguirAposRecusa);
}

function aplicarDiretoria(p) {
  const d = p.diretoria;
  const cartao = $("#cartao-diretoria");
  if (d) {
    cartao.className = "cartao clima-" + d.clima;
    $("#diretoria-clima").textContent = maiuscula(d.leitura);
    let situacao;
    if (!d.julgando) situacao = "a temporada ainda é curta para a diretoria julgar";
    else if (d.atrasado > 0) {
      situacao = d.posicao + "º · " + d.atrasado + (d.atrasado > 1 ? " lugares" : " lugar") + " abaixo do que ela pede";
    } else situacao = d.posicao + "º · dentro do que ela pede";
    $("#diretoria-meta").textContent = d.meta + " — " + situacao;
  } else {
    cartao.className = "cartao";
    $("#diretoria-clima").textContent = "-";
    $("#diretoria-meta").textContent = "";
  }

  const dem = p.demissao || null;
  $("#aviso-demissao").hidden = !dem;
  estado.demissaoNova = Boolean(dem) && estado.demissaoVista !== dem.clube;
  if (dem) {
    $("#aviso-demissao-texto").replaceChildren("Você não dirige nenhum clube: o ", el("b", null, dem.nome),
      " demitiu você.");
  } else {
    estado.demissaoVista = null;
  }
  // Without a club no day is played: advancing would let the career choose for the coach.
  const botao = $("#btn-avancar");
  botao.title = dem ? "Escolha um clube antes de avançar" : "";
  liberarBotaoDaRodada();
}

// A day is on the road from the advance until its result is closed: the core still holds
// the watched match (or has not saved the day) until then, and a second advance in that
// gap would start the next day's match behind the result.
let diaEmCurso = false;

function comecarDia() {
  diaEmCurso = true;
  $("#btn-avancar").disabled = true;
}

function terminarDia() {
  diaEmCurso = false;
  liberarBotaoDaRodada();
}

// The advance button's state: never re-enables while a day is on the road, nor past a
// new dismissal.
function liberarBotaoDaRodada() {
  $("#btn-avancar").disabled = diaEmCurso || Boolean(estado.painel && estado.painel.demissao);
}

async function carregarCurriculo() {
  const v = await chamar("carreira");
  $("#curriculo").replaceChildren(...v.passagens.slice().reverse().map((s) => el("li", null,
    brasao(s.sigla), el("b", null, s.nome),
    el("span", { classe: "quando" }, s.inicio + " – " + (s.fim === null || s.fim === undefined ? "hoje" : s.fim)))));
}

async function carregarTrofeus(alvo, dica, clube) {
  const v = await chamar("trofeus", { clube });
  const caixa = $(alvo);
  if (!v.trofeus.length) {
    caixa.replaceChildren(el("p", { classe: "trofeus-vazia" },
      "A estante está vazia: nenhuma taça desde o começo da carreira."));
  } else {
    caixa.replaceChildren(...v.trofeus.map((t) => el("div", { classe: t.suas > 0 ? "trofeu sua" : "trofeu" },
      el("span", { classe: "vezes" }, t.vezes),
      el("span", { classe: "nome" }, t.competicao),
      el("span", { classe: "anos" }, t.anos.join(" · ")),
      t.suas > 0 ? el("span", { classe: "suas" }, t.suas + " sob o seu comando") : null)));
  }
  // Titles from before the career are known only as a number, so they are counted, never listed.
  const partes = [];
  if (v.suas > 0) partes.push(v.suas + " sob o seu comando");
  if (v.total > 0) partes.push(v.total + " desde o início da carreira");
  if (v.antes > 0) partes.push(v.antes + " antes dela");
  $(dica).textContent = partes.length ? partes.join(" · ") : "nada ganho ainda";
}

// ---------------------------------------------------------------- tabs

// What showing each tab loads. Read when a tab is shown, once every screen's file is in,
// so a loader missing from the page fails there and then.
function carregadoresDaAba(nome) {
  const tabela = {
    clube: [],
    escalacao: [abrirEscalacao, carregarBatedores],
    elenco: [carregarElenco],
    base: [carregarBase],
    treino: [carregarTreino],
    vestiario: [carregarVestiario],
    mercado: [carregarMercado],
    financas: [carregarFinancas],
    tabela: [carregarTabela],
    copa: [carregarCopa],
    continental: [carregarContinental],
    selecao: [carregarSelecao],
    times: [carregarTimes],
    calendario: [carregarCalendario],
  };
  return tabela[nome] || [];
}

// The bar's order is the one list of tabs: keys and tooltips follow from it.
function abasDaBarra() {
  return $$("#atalhos .atalho[data-aba]");
}

function ligarAtalhos() {
  abasDaBarra().forEach((botao, i) => {
    const rotulo = botao.querySelector(".rot").textContent;
    const tecla = i < 9 ? String(i + 1) : i === 9 ? "0" : null;
    botao.title = tecla ? rotulo + " (tecla " + tecla + ")" : rotulo;
    botao.addEventListener("click", () => mostrarAba(botao.dataset.aba));
  });
}

// Opening a tab, the same one again included (after a day, say), starts at its top: all
// tabs share the one scrolling area, and a place kept from before would hide the top of
// this one. A tab's own redraw, not an opening, keeps the player's place.
function mostrarAba(nome) {
  $$("#atalhos .atalho").forEach((b) => b.classList.toggle("ativa", b.dataset.aba === nome));
  $$(".aba-conteudo").forEach((s) => s.classList.toggle("ativa", s.dataset.aba === nome));
  $("#painel").scrollTop = 0;
  for (const carregador of carregadoresDaAba(nome)) carregador().catch(seguirAposRecusa);
}

// A tab drawn again by its loaders after an action on it, without opening it: the
// player's place stays (a club page redrawn keeps it, as the first drawing does not).
function recarregarAba(nome) {
  return Promise.all(carregadoresDaAba(nome).map((carregar) => carregar()));
}

// After a change of club nothing on the open tab is still true.
function redesenharAbaAtiva() {
  mostrarAba(abaAtiva() || "clube");
}

// The advance button: a World Cup's next stage while one runs, else the next day.
function acionarAvanco() {
  if ($("#btn-avancar").disabled) return;
  const acao = estado.painel && estado.painel.mundial_em_andamento ? jogarMundial : avancar;
  acao().catch(seguirAposRecusa);
}

// ---------------------------------------------------------------- offer and dismissal

// The pending offer or dismissal of the dashboard, marked as shown by its club: an
// overlay already shown never reopens by itself.
function mostrarPendente(chave) {
  const pendente = estado.painel && estado.painel[chave];
  if (pendente) {
    estado[chave + "Vista"] = pendente.clube;
    estado[chave + "Nova"] = false;
  }
  return pendente || null;
}

function abrirProposta() {
  const q = mostrarPendente("proposta");
  if (!q) return;
  const r = q.rodadas_para_responder;
  $("#proposta-prazo").textContent = r > 0
    ? "Eles esperam uma resposta em até " + plural(r, "rodada") + "."
    : "Última rodada para responder — na próxima eles procuram outro técnico.";
  $("#proposta-atual-nome").textContent = q.clube_atual;
  $("#proposta-atual-linha").textContent = q.divisao_atual + " · reputação " + q.reputacao_atual;
  $("#proposta-nome").textContent = q.nome;
  $("#proposta-linha").textContent = q.nome_divisao + " · reputação " + q.reputacao;
  $("#proposta-objetivo").textContent = q.objetivo;
  const numero = (valor, rotulo, sub) => el("div", { classe: "ficha-num" },
    el("b", null, valor), el("span", { classe: "rot" }, rotulo), sub ? el("span", { classe: "sub" }, sub) : null);
  $("#proposta-numeros").replaceChildren(
    numero(q.forca, "Elenco", "média dos 11 melhores"),
    numero(q.posicao + "º", "Na tabela", "na divisão deles"),
    numero(dinheiro(q.caixa), "Caixa"),
    numero(q.titulos, "Títulos", "no histórico do clube"));
  abrirSobreposicao("#proposta");
}

function abrirDemissao() {
  const d = mostrarPendente("demissao");
  if (!d) return;
  const r = d.resumo;
  $("#demissao-titulo").textContent = "O " + d.nome + " demitiu você";
  $("#demissao-motivo").textContent = maiuscula(d.motivo) + ".";
  $("#demissao-explica").textContent = "A demissão custou reputação — você vale " + d.reputacao_tecnico +
    " hoje, e são estas as portas que continuam abertas. Escolha onde recomeçar.";
  // The spell's closing: what has just ended appears somewhere before the new doors.
  $("#demissao-resumo").replaceChildren(
    el("b", null, (r.temporadas <= 1 ? "uma temporada" : r.temporadas + " temporadas") + " no comando do " + r.clube),
    " ",
    el("span", { classe: "fraco" }, r.inicio + " – " + r.fim),
    el("div", { classe: "demissao-tacas" }, r.titulos.length
      ? el("div", { classe: "tacas" }, r.titulos.map((t) => el("span", { classe: "taca" }, t)))
      : el("span", { classe: "fraco" }, "nenhuma taça no período")));
  $("#demissao-opcoes").replaceChildren(...d.opcoes.map((o) => el("button", {
    classe: "demissao-opcao",
    "data-clube": o.clube,
    onclick: () => assumirClube(o.clube),
  },
  el("b", null, brasao(o.sigla), " ", o.nome),
  el("span", { classe: "div" }, o.nome_divisao + " · reputação " + o.reputacao),
  el("span", { classe: "nums" },
    el("span", null, "elenco " + o.forca), el("span", null, o.posicao + "º"),
    el("span", null, dinheiro(o.caixa)), el("span", null, o.titulos + " títulos")),
  el("span", { classe: "objetivo" }, o.objetivo))));
  abrirSobreposicao("#demissao");
}

// Taking a club or answering an offer: the core's sentence, a fresh dashboard and the open
// tab drawn again, since after a change of club nothing on the screen is still true.
async function decidirCarreira(sobreposicao, comando, args, trocaDeClube) {
  const botoes = $$(sobreposicao + " button");
  botoes.forEach((b) => { b.disabled = true; });
  try {
    status(await chamar(comando, args));
    $(sobreposicao).hidden = true;
    if (trocaDeClube) times.aberto = null;
    aplicarPainel(await chamar("painel"));
    if (trocaDeClube) times.divisao = estado.painel.divisao;
    redesenharAbaAtiva();
    await chamar("salvar");
  } catch (erro) {
    seguirAposRecusa(erro);
  } finally {
    botoes.forEach((b) => { b.disabled = false; });
  }
}

function responderProposta(aceitar) {
  return decidirCarreira("#proposta", "responder_proposta", { aceitar }, aceitar);
}

function assumirClube(clube) {
  return decidirCarreira("#demissao", "aceitar_recolocacao", { clube }, true);
}

// ---------------------------------------------------------------- controls and keys

function ligarControles() {
  ligarAtalhos();
  ligarCamposDeDinheiro();
  $("#btn-avancar").addEventListener("click", acionarAvanco);
  $("#btn-salvar").addEventListener("click", () => {
    chamar("salvar").then(() => status("Jogo salvo."), seguirAposRecusa);
  });
  $("#aviso-demissao-abrir").addEventListener("click", abrirDemissao);
  $("#demissao-depois").addEventListener("click", () => { $("#demissao").hidden = true; });
  $("#aviso-proposta-abrir").addEventListener("click", abrirProposta);
  $("#proposta-aceitar").addEventListener("click", () => responderProposta(true));
  $("#proposta-recusar").addEventListener("click", () => responderProposta(false));
  $("#proposta-depois").addEventListener("click", () => { $("#proposta").hidden = true; });
  vigiarAFrente();
  window.addEventListener("keydown", teclaNaFrente, true);
  window.addEventListener("keyup", teclaSolta, true);
  // Before any element's own handler: a header behind an overlay sorts nothing either.
  document.addEventListener("keydown", teclaAtrasDaSobreposicao, true);
  document.addEventListener("keydown", aoTeclar);
}

// Space and Enter belong to the overlay on top (a later one in the document covers an
// earlier one): aimed at anything behind it, a button that kept the focus from before it
// opened, a tab or a header, they do nothing, where the browser would click it behind the
// veil. Inside that overlay they keep their own action. The live overlay's keys are its own.
function teclaAtrasDaSobreposicao(ev) {
  if (ev.key !== " " && ev.key !== "Enter") return;
  if ($("#tela-jogo").hidden || ativa("#ao-vivo")) return;
  const deCima = sobreposicaoAberta();
  if (!deCima || (ev.target instanceof Node && deCima.contains(ev.target))) return;
  ev.preventDefault();
  ev.stopPropagation();
}

// The only elements that act on Space and Enter themselves, so the key does their action
// only: the sortable column headers and the calendar's day cells (a cell that took a
// button's role). Anywhere else, a focused button included, the two keys advance the day,
// and a tab clicked a moment ago is never clicked again by them.
const AGE_SOZINHO = "th[data-col], [role=\"button\"][tabindex]";

function aoTeclar(ev) {
  if ($("#tela-jogo").hidden) return;  // the start screen has no shortcuts
  // The live overlay's keyboard is the match's own.
  if (ativa("#ao-vivo")) {
    teclaAoVivo(ev);
    return;
  }
  const sobreposicoes = ["#modal", "#ficha", "#negociar", "#proposta"];
  if (ev.key === "Escape") {
    // Hiding the offer is its "later", not an answer; the dismissal ignores Escape, and
    // the club page behind it stays where it is.
    const algumaAberta = sobreposicoes.some(ativa) || ativa("#demissao");
    // Hiding the result this way still ends its day.
    if (ativa("#modal")) terminarDia();
    $("#modal").hidden = true;
    $("#proposta").hidden = true;
    fecharFicha();
    fecharNegociacao();
    if (!algumaAberta && abaAtiva() === "times" && times.aberto !== null) voltarAosTimes();
    return;
  }
  if (sobreposicoes.some(ativa)) return;
  const alvo = ev.target;
  if (alvo && ["SELECT", "INPUT", "TEXTAREA"].includes(alvo.tagName)) return;
  if (/^[0-9]$/.test(ev.key)) {
    const aba = abasDaBarra()[ev.key === "0" ? 9 : Number(ev.key) - 1];
    if (aba) mostrarAba(aba.dataset.aba);
    return;
  }
  if (ev.key === " " || ev.key === "Enter") {
    // The dismissal's own buttons take their keys: a club is chosen by the keyboard too.
    if (alvo && alvo.closest && (alvo.closest(AGE_SOZINHO) || alvo.closest("#demissao"))) return;
    ev.preventDefault();
    acionarAvanco();
  }
}

if (ponteDisponivel()) {
  ligarControles();
  iniciarTelaInicial().catch((erro) => {
    falharFeio("Não foi possível montar a tela inicial:\n" + erro);
  });
}
