"use strict";
// The line-up tab: the formation, the swap by two clicks, the drag on the grid, the bench,
// the tactic's sliders and the set-piece takers.

// ---------------------------------------------------------------- line-up tab

const esc = { dados: null, sel: null };

// The warning over a line-up with players who cannot play (the squad tab's and this
// one's): their names and why, or nothing.
function avisarEscalacaoInvalida(aviso, fora) {
  aviso.hidden = !fora.length;
  aviso.textContent = fora.length
    ? "Escalação inválida: " + fora.map((j) => j.nome + " (" + j.motivo + ")").join(", ") + ". " +
      "Se não corrigir, o clube entra em campo com a melhor escalação disponível."
    : "";
}

async function carregarEscalacao() {
  esc.dados = await chamar("escalacao");
  desenharEscalacao();
}

// Opening the tab lets go of a player held for a swap: a pick left from an earlier visit
// would turn the next click into a swap nobody meant. The reload after a refused drop is
// no opening and keeps it.
function abrirEscalacao() {
  esc.sel = null;
  desenharEscalacao();
  return carregarEscalacao();
}

function desenharEscalacao() {
  const d = esc.dados;
  if (!d) return;
  const a = d.adversario;
  $("#esc-adversario").textContent = a
    ? "Próximo jogo: " + (a.em_casa ? "contra" : "fora, contra") + " " + a.adversario + " (força " + a.forca_adversario + ")"
    : "Sem jogo marcado.";
  avisarEscalacaoInvalida($("#esc-aviso"), d.vagas.filter((v) => !v.disponivel));
  const sel = $("#esc-formacao");
  sel.replaceChildren(...d.formacoes.map((f) => el("option", { value: f }, f)));
  sel.value = d.formacao;
  sel.onchange = () => trocarFormacao(sel.value).catch(seguirAposRecusa);
  desenharCampinho($("#esc-campo"), d.vagas, {
    selecionado: esc.sel, livre: true, grade: d.grade,
    aoClicar: (v) => escolherNaEscalacao(v.id),
    aoArrastar: (vaga, x, y, casinha) => moverNoCampo(vaga, x, y, casinha).catch(seguirAposRecusa),
  });
  $("#esc-desenho-padrao").hidden = d.desenho_padrao;
  const noBanco = d.banco.map((id) => d.reservas.find((r) => r.id === id)).filter((r) => r);
  const outros = d.reservas.filter((r) => !d.banco.includes(r.id));
  $("#esc-reservas").replaceChildren(...noBanco.concat(outros).map((r) => {
    const banco = d.banco.includes(r.id);
    return el("button", {
      type: "button",
      classe: "av-jog" + (r.id === esc.sel ? " saindo" : "") + (banco ? "" : " usado"), "data-id": r.id,
      onclick: () => escolherNaEscalacao(r.id),
    },
    el("span", { classe: "pos" }, r.posicao), comTextoInteiro(el("span", { classe: "nom" }, r.nome), r.nome),
    el("span", { classe: "hab " + faixa(r.habilidade) }, r.habilidade),
    el("span", { classe: "folego" }, barraDe(r.condicao)),
    el("span", { classe: "fnum " + faixa(r.condicao) }, banco ? "banco" : "—"));
  }));
}

async function trocarFormacao(nome) {
  if (!esc.dados || nome === esc.dados.formacao) return;
  esc.sel = null;
  try {
    esc.dados = await chamar("definir_formacao", { nome });
  } catch (erro) {
    desenharEscalacao();
    status("Não deu para mudar a formação: " + erro);
    throw erro;
  }
  desenharEscalacao();
  carregarElenco().catch(seguirAposRecusa);
  carregarBatedores().catch(seguirAposRecusa);
  status("Formação: " + nome + ".");
}

function escolherNaEscalacao(id) {
  if (esc.sel === null) {
    esc.sel = id;
    desenharEscalacao();
    return;
  }
  if (esc.sel === id) {
    esc.sel = null;
    desenharEscalacao();
    return;
  }
  const a = esc.sel;
  esc.sel = null;
  chamar("trocar_escalacao", { a, b: id }).then((v) => {
    esc.dados = v;
    desenharEscalacao();
    carregarElenco().catch(seguirAposRecusa);
    carregarBatedores().catch(seguirAposRecusa);
    status("Escalação alterada.");
  }, (erro) => {
    desenharEscalacao();
    status("Não deu para trocar: " + erro);
    seguirAposRecusa(erro);
  });
}

// The page never draws the drop itself: the core places the slot and the pitch shows it.
async function moverNoCampo(vaga, x, y, casinha) {
  try {
    esc.dados = await chamar("mover_vaga", { vaga, x, y });
  } catch (erro) {
    status("Não deu para mover: " + erro);
    await carregarEscalacao();
    throw erro;
  }
  desenharEscalacao();
  status(casinha ? "Reposicionado: " + casinha + "." : "Time reposicionado.");
}

async function voltarAoDesenhoPadrao() {
  try {
    esc.dados = await chamar("desenho_padrao");
  } catch (erro) {
    status("Não deu para desfazer: " + erro);
    throw erro;
  }
  desenharEscalacao();
  status("Time de volta ao desenho da formação.");
}

const BATEDORES = [["s-penalti", "penalti"], ["s-falta", "falta"], ["s-escanteio", "escanteio"]];

// Only starters are offered, never the goalkeeper: another choice would do nothing on the
// pitch. The starters are the eleven that takes the field today (the line-up view's), not
// the saved one, which may hold an injured man; each is named as the squad names him: his
// own position and his ability there, never the slot's figure beside his own code.
async function carregarBatedores() {
  const p = estado.painel;
  if (!p || !p.tatica) return;
  const [vista, elenco] = await Promise.all([chamar("escalacao"), chamar("elenco", { clube: null })]);
  estado.elenco = elenco;
  const rotulo = (id) => {
    const j = elenco.find((x) => x.id === id);
    return j ? j.nome + " (" + j.posicao + " " + j.habilidade + ")" : null;
  };
  const emCampo = new Set(vista.vagas.map((v) => v.id));
  const candidatos = elenco.filter((j) => emCampo.has(j.id) && j.posicao !== "GOL");
  for (const [idSelect, chave] of BATEDORES) {
    const sugestao = rotulo(p.tatica["sugestao_" + chave]);
    const select = $("#" + idSelect);
    select.replaceChildren(
      el("option", { value: "" }, "Automático" + (sugestao ? " — hoje: " + sugestao : "")),
      ...candidatos.map((j) => el("option", { value: j.id }, rotulo(j.id))));
    const escolhido = p.tatica["batedor_" + chave];
    select.value = candidatos.some((j) => j.id === escolhido) ? String(escolhido) : "";
    mostrarEscolhaInteira(select);
  }
}

// "Automático — hoje: " and a long name may not fit the list's column: the whole line is
// its tooltip, as with every text the page may cut.
function mostrarEscolhaInteira(select) {
  select.title = select.selectedOptions[0] ? select.selectedOptions[0].text : "";
}

function batedor(idSelect) {
  const v = $("#" + idSelect).value;
  return v === "" ? null : Number(v);
}

async function enviarTatica() {
  const t = {
    linha: Number($("#s-linha").value) / 100,
    largura: Number($("#s-largura").value) / 100,
    pressao: Number($("#s-pressao").value) / 100,
    batedor_penalti: batedor("s-penalti"),
    batedor_falta: batedor("s-falta"),
    batedor_escanteio: batedor("s-escanteio"),
  };
  for (const nome of ["linha", "largura", "pressao"]) $("#v-" + nome).textContent = $("#s-" + nome).value;
  await chamar("definir_tatica", { t });
  if (estado.painel && estado.painel.tatica) Object.assign(estado.painel.tatica, t);
  status("Tática atualizada.");
}

function ligarEscalacao() {
  $("#esc-desenho-padrao").addEventListener("click", () => voltarAoDesenhoPadrao().catch(seguirAposRecusa));
  // The digits are the tabs' keys and the formations' names begin with three of them: a digit
  // pressed while the list keeps the focus after a pick was meant for a tab, and must not
  // type another formation onto the pitch. The list takes no digit (the key stays the list's,
  // so no tab opens either); its arrows still choose.
  $("#esc-formacao").addEventListener("keydown", (ev) => {
    if (/^[0-9]$/.test(ev.key) && !ev.ctrlKey && !ev.altKey && !ev.metaKey) ev.preventDefault();
  });
  for (const nome of ["linha", "largura", "pressao"]) {
    const barra = $("#s-" + nome);
    barra.addEventListener("input", () => { $("#v-" + nome).textContent = barra.value; });
    barra.addEventListener("change", () => enviarTatica().catch(seguirAposRecusa));
  }
  for (const [idSelect] of BATEDORES) {
    const select = $("#" + idSelect);
    select.addEventListener("change", () => {
      mostrarEscolhaInteira(select);
      enviarTatica().catch(seguirAposRecusa);
    });
  }
}

ligarEscalacao();
