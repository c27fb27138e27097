"use strict";
// The squad tab (a sortable table of the coach's squad, the swap by two clicks) and the
// youth academy tab (one card a boy, promote and release). The player table and the youth
// card serve the Clubs tab too.

const ORDEM_POSICOES = ["GOL", "ZAG", "MEI", "ATA"];

// Sort keys: the value compared, and whether the first click sorts ascending.
const COLUNAS = {
  nome: { valor: (j) => j.nome, texto: true, sobe: true },
  posicao: { valor: (j) => ORDEM_POSICOES.indexOf(j.posicao), sobe: true },
  idade: { valor: (j) => j.idade, sobe: true },
  habilidade: { valor: (j) => j.habilidade },
  moral: { valor: (j) => j.moral },
  condicao: { valor: (j) => j.condicao },
  jogos: { valor: (j) => j.jogos },
  gols: { valor: (j) => j.gols },
  nota: { valor: (j) => j.nota },
  valor: { valor: (j) => j.valor },
  salario: { valor: (j) => j.salario },
  contrato: { valor: (j) => j.contrato_ate, sobe: true },
  situacao: { valor: (j) => gravidade(j.motivo) },
};
const COLUNAS_EXTRA = ["jogos", "gols", "valor", "salario", "contrato"];
let colunasExtras = false;

// Who can't play first: alphabetical order would rank "lesionado" before "suspenso" by chance.
function gravidade(motivo) {
  const m = String(motivo || "");
  if (m.startsWith("lesionado")) return 3;
  if (m === "suspenso") return 2;
  if (m === "pendurado") return 1;
  return 0;
}

function ordenados(lista, o) {
  if (!o.col || !COLUNAS[o.col]) return lista.slice();
  const c = COLUNAS[o.col];
  return lista.slice().sort((a, b) => {
    const va = c.valor(a);
    const vb = c.valor(b);
    const d = c.texto ? String(va).localeCompare(String(vb), "pt-BR") : va - vb;
    if (d !== 0) return o.desc ? -d : d;
    return b.habilidade - a.habilidade;  // equal rows never swap from one click to the next
  });
}

// First click: the column's own direction; second: reversed; third: back to squad order.
function alternarOrdem(o, col, recarregar) {
  const primeiraDesc = !COLUNAS[col].sobe;
  if (o.col !== col) {
    o.col = col;
    o.desc = primeiraDesc;
  } else if (o.desc === primeiraDesc) {
    o.desc = !primeiraDesc;
  } else {
    o.col = null;
    o.desc = false;
  }
  return recarregar();
}

function marcarCabecalho(tabela, o) {
  $$(tabela + " th[data-col]").forEach((th) => {
    const ativo = th.dataset.col === o.col;
    th.classList.toggle("ordenando", ativo);
    th.classList.toggle("desc", ativo && o.desc);
    th.setAttribute("aria-sort", ativo ? (o.desc ? "descending" : "ascending") : "none");
  });
}

function ligarCabecalhos(tabela, o, recarregar) {
  $$(tabela + " th[data-col]").forEach((th) => {
    th.tabIndex = 0;
    th.title = "Ordenar por esta coluna (o terceiro clique volta à ordem do elenco)";
    const alternar = () => {
      const r = alternarOrdem(o, th.dataset.col, recarregar);
      if (r && typeof r.catch === "function") r.catch(seguirAposRecusa);
    };
    th.addEventListener("click", alternar);
    th.addEventListener("keydown", (ev) => {
      if (ev.key !== "Enter" && ev.key !== " ") return;
      ev.preventDefault();
      alternar();
    });
  });
}

function alternarColunas() {
  colunasExtras = !colunasExtras;
  $$("[data-colunas]").forEach((b) => {
    b.textContent = colunasExtras ? "Esconder números e contrato" : "Mostrar números e contrato";
    b.classList.toggle("ativo", colunasExtras);
  });
  for (const t of ["#tabela-elenco", "#tabela-time"]) {
    const tabela = $(t);
    if (tabela) tabela.classList.toggle("enxuta", !colunasExtras);
  }
  if (colunasExtras) return;
  if (COLUNAS_EXTRA.includes(estado.ordem.col)) {
    estado.ordem.col = null;
    estado.ordem.desc = false;
    if (estado.elenco) carregarElenco().catch(seguirAposRecusa);
  }
  const t = typeof times === "object" && times ? times : null;
  if (t && t.ordem && COLUNAS_EXTRA.includes(t.ordem.col)) {
    t.ordem.col = null;
    t.ordem.desc = false;
    if (t.aberto !== null && t.aberto !== undefined) abrirTime(t.aberto).catch(seguirAposRecusa);
  }
}

function situacaoDeMercado(j) {
  let nota = "";
  if (j.emprestado_de) nota = "emprestado pelo " + j.emprestado_de;
  else if (j.pedido !== null && j.pedido !== undefined) nota = "à venda por " + dinheiro(j.pedido);
  return [j.motivo, nota].filter((x) => x).join(" · ");
}

function celulaDeFaixa(v) {
  return el("td", { classe: faixa(v) }, v);
}

function linhaDeJogador(j, opcoes) {
  const o = opcoes || {};
  const classes = [j.titular ? "titular" : "reserva"];
  if (!j.disponivel) classes.push("indisponivel");
  if (o.separador) classes.push("separador");
  if (o.aoClicar) classes.push("clicavel");
  const nome = comTextoInteiro(el("button", { type: "button", classe: "nome-jogador" }, j.nome), j.nome);
  nome.addEventListener("click", (ev) => {
    ev.stopPropagation();
    abrirFicha(j.id).catch(seguirAposRecusa);
  });
  const tr = el("tr", { classe: classes.join(" "), "data-id": j.id },
    el("td", null, j.titular ? "●" : ""),
    el("td", null, nome),
    el("td", null, j.posicao),
    el("td", null, j.idade),
    celulaDeFaixa(j.habilidade), celulaDeFaixa(j.moral), celulaDeFaixa(j.condicao),
    el("td", { classe: "extra" }, j.jogos),
    el("td", { classe: "extra" }, j.gols),
    el("td", null, j.nota ? Number(j.nota).toFixed(1) : "-"),
    el("td", { classe: "extra" }, dinheiro(j.valor)),
    el("td", { classe: "extra fraco" }, dinheiro(j.salario)),
    el("td", { classe: "extra fraco" }, j.contrato_ate),
    el("td", { classe: "situacao fraco" }, situacaoDeMercado(j)));
  if (o.aoClicar) tr.addEventListener("click", () => o.aoClicar(j));
  return tr;
}

// Starters above, the others below: the line between them is the line-up itself.
function preencherTabelaDeJogadores(tabela, jogadores, o, opcoes) {
  const corpo = $(tabela + " tbody");
  marcarCabecalho(tabela, o);
  const titulares = ordenados(jogadores.filter((j) => j.titular), o);
  const outros = ordenados(jogadores.filter((j) => !j.titular), o);
  const clique = opcoes && opcoes.aoClicar;
  corpo.replaceChildren(
    ...titulares.map((j) => linhaDeJogador(j, { aoClicar: clique })),
    ...outros.map((j, i) => linhaDeJogador(j, { aoClicar: clique, separador: i === 0 })));
  return titulares;
}

async function carregarElenco() {
  carregarRenovacoes().catch(seguirAposRecusa);
  estado.clubesCarreira = await chamar("clubes");
  estado.elenco = await chamar("elenco", { clube: null });
  const p = estado.painel;
  const c = p ? estado.clubesCarreira.find((x) => x.id === p.clube) : null;
  $("#elenco-info").textContent = c
    ? nomeDivisao(c.divisao) + " · " + estado.elenco.length + " jogadores · elenco " + c.forca + " · joga no " +
      c.formacao + " · estádio para " + Math.round(c.estadio / 1000) + " mil"
    : "";
  const titulares = preencherTabelaDeJogadores("#tabela-elenco", estado.elenco, estado.ordem,
    { aoClicar: (j) => selecionarParaTroca(j).catch(seguirAposRecusa) });
  avisarEscalacaoInvalida($("#aviso-escalacao"), titulares.filter((j) => !j.disponivel));
  estado.trocaSelecionada = aindaSelecionado(estado.trocaSelecionada);
  if (estado.trocaSelecionada) {
    status("Selecionado: " + estado.trocaSelecionada.nome + ". Clique em outro jogador para trocar.");
  }
}

// The player held for a swap, read again from the squad as it is now: the row kept from the
// first click may be stale (a swap on the line-up tab, a player sold, retired or released,
// every later squad index shifted). Nobody when he has left the squad or changed sides of
// the line (starter to reserve or back): the pick the coach made no longer stands.
function aindaSelecionado(escolhido) {
  if (!escolhido || !estado.elenco) return null;
  const atual = estado.elenco.find((x) => x.id === escolhido.id);
  return atual && atual.titular === escolhido.titular ? atual : null;
}

// The saved eleven in slot order, as squad indices: the line-up view lists the eleven by
// slot; when it shows the automatic pick instead (a starter can't play), squad order.
async function onzeEmOrdemDeVaga() {
  const titulares = estado.elenco.filter((j) => j.titular).map((j) => j.indice);
  const vista = await chamar("escalacao");
  const indiceDe = new Map(estado.elenco.map((j) => [j.id, j.indice]));
  const porVaga = vista.vagas.map((v) => indiceDe.get(v.id));
  const mesmo = porVaga.length === titulares.length && porVaga.every((i) => titulares.includes(i));
  return mesmo ? porVaga : titulares;
}

async function selecionarParaTroca(j) {
  const primeiro = aindaSelecionado(estado.trocaSelecionada);
  if (!primeiro) {
    estado.trocaSelecionada = j;
    status("Selecionado: " + j.nome + ". Clique em outro jogador para trocar de lugar.");
    return;
  }
  estado.trocaSelecionada = null;
  if (primeiro.id === j.id) {
    status("Troca cancelada.");
    return carregarElenco();
  }
  if (!primeiro.titular && !j.titular) {
    status("Os dois são reservas — nada mudou.");
    return carregarElenco();
  }
  const onze = (await onzeEmOrdemDeVaga()).slice();
  const a = onze.indexOf(primeiro.indice);
  const b = onze.indexOf(j.indice);
  if (a >= 0 && b >= 0) {
    onze[a] = j.indice;
    onze[b] = primeiro.indice;
  } else if (a >= 0) {
    onze[a] = j.indice;
  } else {
    onze[b] = primeiro.indice;
  }
  await chamar("escalar", { titulares: onze });
  status(primeiro.nome + " ⇄ " + j.nome);
  return carregarElenco();
}

// ---------------------------------------------------------------- youth academy

let dispensaPendente = null;
let propostaPendente = null;
let aposentaPendente = null;

function umaCasaComVirgula(v) {
  return Number(v).toFixed(1).replace(".", ",");
}

function ritmoDoJovem(j) {
  if (j.ritmo_base < 0.05) return [el("span", { classe: "fraco" }, "o olheiro acha que ele já chegou onde ia chegar")];
  return [el("b", null, "+" + umaCasaComVirgula(j.ritmo_base) + "/ano"),
    el("span", { classe: "fraco" }, " na academia · +" + umaCasaComVirgula(j.ritmo_promovido) + " jogando no profissional")];
}

function cartaoDeJovem(j) {
  const n = j.temporadas_restantes;
  const tempo = n > 0 ? "mais " + n + " temporada" + (n >= 2 ? "s" : "") + " na base" : "última temporada na base";
  const rodape = el("div", { classe: "jovem-rodape" });
  if (j.seu) {
    const promover = el("button", { classe: "primario", disabled: !j.cabe_no_elenco }, "Promover");
    promover.addEventListener("click", () => promoverJovem(j, promover).catch(seguirAposRecusa));
    const dispensar = el("button", { classe: "secundario" }, "Dispensar");
    dispensar.addEventListener("click", (ev) => dispensarJovem(j, dispensar, ev).catch(seguirAposRecusa));
    rodape.append(promover, dispensar, el("span", { classe: "espaco" }),
      el("span", { classe: "fraco" }, "custaria " + dinheiro(j.salario) + "/ano"));
  } else {
    // acao-propor: the club's page turns every one of them off while the window is closed.
    const propor = el("button", { classe: "primario acao-propor", disabled: Boolean(j.recusa) }, "Propor " + dinheiro(j.preco));
    if (!j.recusa) propor.addEventListener("click", (ev) => proporJovem(j, propor, ev).catch(seguirAposRecusa));
    rodape.append(propor, el("span", { classe: "espaco" }), el("span", { classe: "fraco" },
      j.recusa ? j.recusa : "passe de formação · custaria " + dinheiro(j.salario) + "/ano se promovido"));
  }
  return el("div", { classe: "jovem", "data-id": j.id },
    el("div", { classe: "jovem-topo" },
      el("div", null, el("strong", null, j.nome),
        el("div", { classe: "fraco" }, j.posicao + " · " + j.idade + " anos · " + tempo)),
      el("div", { classe: "jovem-hoje" }, el("span", { classe: "valor " + faixa(j.habilidade) }, j.habilidade),
        el("span", { classe: "rot" }, "hoje"))),
    el("div", { classe: "jovem-cpe", title: "Palpite do olheiro, não o teto real do jogador. Ele erra, e erra mais com os mais novos." },
      el("span", { classe: "rot" }, "olheiro"),
      el("span", { classe: "faixa" }, j.estimativa[0] + "–" + j.estimativa[1]),
      el("span", { classe: "parecer" }, j.parecer)),
    el("div", { classe: "jovem-ritmo", title: "Quanto ele deve ganhar de habilidade por temporada. Vem do palpite do olheiro, e erra junto com ele." },
      el("span", { classe: "rot" }, "ritmo"), ...ritmoDoJovem(j)),
    rodape);
}

async function carregarBase() {
  dispensaPendente = null;
  const lista = await chamar("base", { clube: null });
  $("#base-vazia").hidden = lista.length > 0;
  $("#base-info").textContent = lista.length + " na academia · sobem para o profissional quando você quiser";
  $("#base-aviso").hidden = !(lista.length > 0 && !lista[0].cabe_no_elenco);
  $("#base-grade").replaceChildren(...lista.map(cartaoDeJovem));
}

// The buttons of the youth card that holds `botao`.
const botoesDoCartao = (botao) => Array.from(botao.closest(".jovem").querySelectorAll("button"));

// The own academy is drawn in the Base tab and on the club's own page in Times: an action
// on it draws both again, the club page where the player left it.
async function redesenharAcademia() {
  await carregarBase();
  if (abaAtiva() === "times" && times.aberto !== null) await abrirTime(times.aberto);
}

// One click, the card off at once: a double click promotes once.
function promoverJovem(j, botao) {
  return comBotoesDesligados(botoesDoCartao(botao), async () => {
    const frase = await chamar("promover", { id: j.id });
    status(frase);
    dispensaPendente = null;
    aplicarPainel(await chamar("painel"));
    await redesenharAcademia();
  });
}

// A release can't be undone: the first click only arms the button, and only a click of
// its own confirms.
async function dispensarJovem(j, botao, ev) {
  if (dispensaPendente !== j.id) {
    dispensaPendente = j.id;
    botao.textContent = "Confirmar dispensa";
    botao.classList.add("perigo");
    status("Clique de novo para dispensar " + j.nome + ". Não tem volta.");
    return;
  }
  if (cliqueRepetido(ev)) return;
  dispensaPendente = null;
  await comBotoesDesligados(botoesDoCartao(botao), async () => {
    try {
      status(await chamar("dispensar", { id: j.id }));
    } catch (erro) {
      // refused: the button back in its first form, as nothing is armed any more
      botao.textContent = "Dispensar";
      botao.classList.remove("perigo");
      throw erro;
    }
    await redesenharAcademia();
  });
}

async function proporJovem(j, botao, ev) {
  if (propostaPendente !== j.id) {
    propostaPendente = j.id;
    botao.textContent = "Confirmar " + dinheiro(j.preco);
    status("Clique de novo para propor " + dinheiro(j.preco) + " por " + j.nome + ".");
    return;
  }
  if (cliqueRepetido(ev)) return;
  propostaPendente = null;
  let r;
  botao.disabled = true;
  try {
    r = await chamar("base_propor", { id: j.id, valor: j.preco });
  } catch (erro) {
    botao.textContent = "Propor " + dinheiro(j.preco);
    botao.disabled = false;
    seguirAposRecusa(erro);
    return;
  }
  status(r.texto);
  aplicarPainel(await chamar("painel"));
  if (times.aberto !== null) abrirTime(times.aberto).catch(seguirAposRecusa);
}

function ligarElenco() {
  ligarCabecalhos("#tabela-elenco", estado.ordem, carregarElenco);
  // A club's page sorts its squad the same way, by a state of its own: sorting a rival's
  // squad never reorders the coach's.
  ligarCabecalhos("#tabela-time", times.ordem, () => (times.aberto !== null ? abrirTime(times.aberto) : undefined));
  // Bound once here for every switch of the page (the Clubs tab's too).
  $$("[data-colunas]").forEach((b) => {
    if (b.dataset.ligado) return;
    b.dataset.ligado = "1";
    b.addEventListener("click", alternarColunas);
  });
}

ligarElenco();
