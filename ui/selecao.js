"use strict";
// The Seleção tab: the national-team post and its invitation, the call-up of 23 for the
// World Cup, the World Cup itself (groups, knockout phases, scorers and the button that
// plays its next date) and the nations' strength table; and the World Cup date that the
// advance button plays while one is on. The limits of the call-up are the core's: the
// page only ticks, counts and sends.

// `marcados`: the ticked ids (a Set, in the order they were ticked), or null when the next
// drawing takes them again from the core's answers. Unsaved ticks survive a change of
// tab and a day played.
const selNac = { v: null, m: null, marcados: null };

const LIMITE_DA_CONVOCACAO = 23;

async function carregarSelecao() {
  const v = await chamar("selecao_nacional");
  const m = await chamar("mundial");
  selNac.v = v;
  selNac.m = m;

  // The strip drawn with its buttons on: an answer under way turns them off.
  $("#sel-convite").hidden = !v.convite;
  $("#sel-aceitar").disabled = false;
  $("#sel-recusar").disabled = false;
  $("#sel-convite-texto").replaceChildren("A federação de ", el("b", null, v.convite || ""),
    " quer você como técnico da seleção. O cargo acumula com o clube: a seleção só joga na entre-temporada.");
  $("#badge-selecao").hidden = !v.convite;

  $("#sel-cargo").textContent = v.nome || "Nenhum";
  $("#sel-cargo-detalhe").textContent = v.dirige
    ? "força do time hoje: " + v.forca + " · " + v.convocaveis.length + " convocáveis no mundo"
    : "precisa de reputação " + v.reputacao_para_dirigir + " para uma federação convidar você.";
  $("#sel-proxima").textContent = String(v.proximo_mundial);
  $("#sel-proxima-detalhe").textContent = "jogada na entre-temporada, depois da última rodada do ano.";

  // The registered squad once the World Cup has one for his nation; before, the list that
  // the automatic call-up would make.
  const inscrita = Boolean(m && m.sua && m.convocados.length);
  if (selNac.marcados === null) {
    const ids = inscrita ? m.convocados.map((j) => j.id) : v.convocaveis.filter((j) => j.convocado).map((j) => j.id);
    selNac.marcados = new Set(ids);
  }
  $("#sel-convocacao").hidden = !v.dirige;
  if (v.dirige) desenharConvocacao(v, m, Boolean(m && m.em_andamento && inscrita));

  desenharMundial();
  desenharRankingDeSelecoes(v.ranking);
}

function desenharConvocacao(v, m, editavel) {
  $("#sel-convocacao-dica").textContent = editavel
    ? "até 23 nomes, com no mínimo um goleiro — a lista fecha no primeiro jogo"
    : m && m.em_andamento
      ? "a lista já está inscrita: o Mundial começou"
      : "prévia da lista que o critério automático faria; ela é inscrita quando o Mundial abrir";
  $("#sel-auto").disabled = !editavel;
  $("#sel-salvar").disabled = !editavel;
  $("#tabela-convocaveis tbody").replaceChildren(...v.convocaveis.map((j) => {
    const marcado = selNac.marcados.has(j.id);
    const caixa = el("input", { type: "checkbox", "data-id": j.id, checked: marcado, disabled: !editavel });
    const linha = el("tr", { classe: marcado ? "voce" : null },
      el("td", null, caixa),
      el("td", null, comTextoInteiro(el("button", { classe: "nome-jogador", onclick: () => abrirFicha(j.id).catch(seguirAposRecusa) }, j.nome), j.nome)),
      el("td", null, j.posicao),
      el("td", null, j.idade),
      el("td", null, el("b", null, j.habilidade)),
      el("td", null, el("span", { classe: "com-escudo" }, brasao(j.sigla), " ", j.clube)),
      el("td", null, j.condicao),
      el("td", { classe: "fraco" }, j.situacao));
    caixa.addEventListener("change", () => {
      if (caixa.checked) selNac.marcados.add(j.id);
      else selNac.marcados.delete(j.id);
      linha.classList.toggle("voce", caixa.checked);
      atualizarContagemDaConvocacao();
    });
    return linha;
  }));
  atualizarContagemDaConvocacao();
}

function atualizarContagemDaConvocacao() {
  const n = selNac.marcados ? selNac.marcados.size : 0;
  const contagem = $("#sel-contagem");
  contagem.textContent = n + " de " + LIMITE_DA_CONVOCACAO + " convocados";
  contagem.className = n > LIMITE_DA_CONVOCACAO ? "ruim" : "fraco";
}

function desenharMundial() {
  const m = selNac.m;
  $("#sel-mundial").hidden = !m;
  if (!m) return;
  $("#sel-mundial-titulo").textContent = m.nome;
  $("#sel-mundial-status").textContent = m.seu_status;
  $("#sel-mundial-fase").textContent = m.em_andamento ? "a seguir: " + m.proxima_fase : "torneio encerrado";
  $("#sel-mundial-taca").hidden = !m.campeao;
  $("#sel-mundial-campeao").textContent = m.campeao || "";
  // Without his nation the whole World Cup was played in the season's turn: no date to play.
  $("#sel-jogar").hidden = !(m.em_andamento && m.sua);

  // The groups are drawn by the continental tab's group table.
  $("#sel-mundial-grupos").replaceChildren(...m.grupos.map((g) => tabelaDeGrupo(g, "Seleção")));
  $("#sel-mundial-fases").replaceChildren(...m.fases.map((f) => el("div", { classe: "copa-fase" },
    el("div", { classe: "copa-fase-topo" }, el("b", null, f.nome)),
    f.definida ? f.jogos.map(linhaDeJogoDeCopa)
      : el("p", { classe: "fraco" }, "Definida quando a fase anterior acabar."))));

  $("#sel-mundial-artilheiros").hidden = !m.artilheiros.length;
  $("#sel-mundial-artilheiros-corpo").replaceChildren(...m.artilheiros.map((a) => el("tr", null,
    el("td", null, a.nome),
    el("td", null, el("span", { classe: "com-escudo" }, brasao(a.sigla), " ", a.clube)),
    el("td", null, a.jogos),
    el("td", null, el("b", null, a.gols)),
    el("td", null, a.assistencias))));
}

function desenharRankingDeSelecoes(ranking) {
  $("#tabela-selecoes tbody").replaceChildren(...ranking.map((s, i) => el("tr", { classe: s.sua ? "voce" : null },
    el("td", null, i + 1),
    el("td", null, el("span", { classe: "com-escudo" }, brasao(s.codigo), " ", s.nome)),
    el("td", { classe: "fraco" }, s.continente),
    el("td", null, el("b", null, s.forca)),
    el("td", null, s.jogadores),
    el("td", null, s.no_mundial ? "✔" : ""))));
}

// A refused list keeps its ticks; the status line already shows the core's sentence.
async function salvarConvocacao() {
  let frase;
  try {
    frase = await chamar("mundial_convocar", { ids: Array.from(selNac.marcados || []) });
  } catch (erro) {
    seguirAposRecusa(erro);
    return;
  }
  selNac.marcados = null;
  await carregarSelecao();
  status(frase);
}

// The tab read again with its ticks taken afresh from the core's answers. A read refused
// keeps the ticks the table still shows, so that a tick after it still counts.
async function carregarComMarcasNovas() {
  const antes = selNac.marcados;
  selNac.marcados = null;
  try {
    await carregarSelecao();
  } catch (erro) {
    if (selNac.marcados === null) selNac.marcados = antes;
    throw erro;
  }
}

// Both buttons off while the answer is under way: a double click answers once. A refusal
// ("não há convite de seleção na mesa") shows on the status line and the tab goes on.
function responderConvite(aceitar) {
  return comBotoesDesligados([$("#sel-aceitar"), $("#sel-recusar")], async () => {
    const frase = await chamar("responder_convite_selecao", { aceitar });
    aplicarPainel(await chamar("painel"));
    await carregarComMarcasNovas();
    status(frase);
  });
}

// The squad the automatic criterion makes, the unsaved ticks dropped; the button off while
// the tab is read again (its drawing sets it back as the call-up allows).
function convocarOsMelhores() {
  return comBotoesDesligados([$("#sel-auto")], carregarComMarcasNovas);
}

// One World Cup date: the core plays the stage's matches and saves by itself, and after
// the final closes the season. From the first date on, the registered squad rules and the
// screen's ticks no longer do.
async function jogarMundial() {
  const botoes = [$("#btn-avancar"), $("#sel-jogar")];
  for (const b of botoes) b.disabled = true;
  status("Jogando a Copa do Mundo...");
  try {
    const r = await chamar("mundial_avancar");
    aplicarPainel(await chamar("painel"));
    selNac.marcados = null;
    mostrarResultadoDoMundial(r);
    status("Copa do Mundo: " + r.fase + ".");
  } catch (erro) {
    seguirAposRecusa(erro);
  } finally {
    $("#sel-jogar").disabled = false;
    liberarBotaoDaRodada();
  }
}

function ligarSelecao() {
  $("#sel-aceitar").addEventListener("click", () => responderConvite(true));
  $("#sel-recusar").addEventListener("click", () => responderConvite(false));
  $("#sel-auto").addEventListener("click", convocarOsMelhores);
  $("#sel-salvar").addEventListener("click", salvarConvocacao);
  $("#sel-jogar").addEventListener("click", jogarMundial);
}

ligarSelecao();
