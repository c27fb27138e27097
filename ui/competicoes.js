"use strict";
// The competition screens: the Table tab with its championship selector, zones, access
// play-off, state championships and leaders; the national cup; the continental
// tournaments; the clubs of a division with a club's page and the world ranking; and the
// calendar. Every figure comes from the core; the page only picks what to ask for.

// ---------------------------------------------------------------- table tab

// The championship selector. Rebuilt only when the championships or the user's mark
// changed, so the list keeps its options and the user's choice.
async function desenharSeletorDeCampeonato() {
  const lista = $("#tab-campeonato");
  if (!lista) return;
  try {
    campeonatosDoMundo = await chamar("campeonatos");
  } catch (erro) {
    // the previous list stays; the status line already shows the error
  }
  if (!campeonatosDoMundo.length) return;
  const assinatura = campeonatosDoMundo.map((c) => (c.seu ? "*" : "") + chaveDeCampeonato(c)).join("|");
  if (lista.dataset.montado !== assinatura) {
    const grupos = new Map();
    for (const c of campeonatosDoMundo) {
      const grupo = c.tipo === "estadual" ? "Estaduais" : c.pais_nome;
      if (!grupos.has(grupo)) grupos.set(grupo, []);
      grupos.get(grupo).push(c);
    }
    lista.replaceChildren(...Array.from(grupos, ([nome, membros]) =>
      el("optgroup", { label: nome }, membros.map((c) =>
        el("option", { value: chaveDeCampeonato(c) }, (c.seu ? "★ " : "") + c.nome)))));
    lista.dataset.montado = assinatura;
    lista.onchange = () => {
      const escolhido = campeonatosDoMundo.find((c) => chaveDeCampeonato(c) === lista.value);
      if (escolhido) escolherCampeonato(escolhido);
    };
  }
  lista.value = campeonatoAtual();
}

function escolherCampeonato(c) {
  if (c.tipo === "estadual") {
    estado.estadualTabela = { pais: c.pais, uf: c.uf };
  } else {
    estado.estadualTabela = null;
    estado.paisTabela = estado.painel && c.pais === estado.painel.pais ? null : c.pais;
    estado.divisaoTabela = c.divisao;
    desenharAbasDeDivisao("#abas-tabela", () => estado.divisaoTabela);
  }
  carregarTabela().catch(seguirAposRecusa);
}

// The arguments of the division views: null as the country means the career's own.
function divisaoNaTela() {
  return { divisao: estado.divisaoTabela, pais: estado.paisTabela };
}

async function carregarTabela() {
  desenharAbasDeDivisao("#abas-tabela", () => estado.divisaoTabela);
  await desenharSeletorDeCampeonato();
  mostrarPartesDaLiga(!estado.estadualTabela);
  if (estado.estadualTabela) {
    await carregarTabelaDoEstadual();
    return;
  }
  desenharCabecaDaTabela();
  await dicaDoSeuEstadual();
  const linhas = await chamar("tabela", divisaoNaTela());
  const fases = await chamar("mata_mata", divisaoNaTela());
  const d = estado.divisaoTabela;
  const divisao = divisoesDaTabela("#abas-tabela").find((x) => x.nivel === d) || {};
  const fonte = paisDaTabela() || estado.painel || {};
  const f = faixasDaTabela(linhas.length, d, divisao, fases.length > 0, fonte);
  desenharLegendaDaTabela(fonte, f);
  $("#tabela-classificacao tbody").replaceChildren(...linhas.map((l) =>
    linhaDeClassificacao(l, classeDaFaixa(f, l.posicao))));
  desenharAcesso(fases);
  await carregarLideres();
}

// The zones' sizes. A division that promotes through a play-off of its first eight marks
// the eight; continental places come from the country shown.
function faixasDaTabela(n, d, divisao, temAcesso, fonte) {
  const sobem = temAcesso && divisao.sobem > 0 ? 8 : (divisao.sobem || 0);
  return {
    d, n, sobem, caem: divisao.caem || 0,
    vagasCont: fonte.vagas_continental || 0, vagasCont2: fonte.vagas_continental_2 || 0,
  };
}

// Continental places win over promotion and relegation.
function classeDaFaixa(f, p) {
  if (f.d === 1 && f.vagasCont > 0 && p <= f.vagasCont) return "libertadores";
  if (f.d === 1 && f.vagasCont2 > 0 && p <= f.vagasCont + f.vagasCont2) return "sulamericana";
  if (p <= f.sobem) return "acesso";
  if (f.caem > 0 && p > f.n - f.caem) return "rebaixado";
  return null;
}

function comSinal(n) {
  return n > 0 ? "+" + n : String(n);
}

function celulaDoClube(sigla, nome) {
  return el("span", { classe: "com-escudo" }, brasao(sigla), " ", nome);
}

function linhaDeClassificacao(l, faixa) {
  const classes = [faixa, l.voce ? "voce" : null].filter(Boolean).join(" ");
  return el("tr", { classe: classes || null },
    el("td", null, l.posicao), el("td", null, celulaDoClube(l.sigla, l.clube)), el("td", null, el("b", null, l.pontos)),
    el("td", null, l.jogos), el("td", null, l.vitorias), el("td", null, l.empates), el("td", null, l.derrotas),
    el("td", null, l.gols_pro), el("td", null, l.gols_contra), el("td", null, comSinal(l.saldo)));
}

function desenharCabecaDaTabela() {
  const atual = campeonatoAtual();
  const linha = campeonatosDoMundo.find((c) => chaveDeCampeonato(c) === atual);
  $("#tab-titulo").textContent = linha ? linha.nome : nomeDivisao(estado.divisaoTabela);
  $("#tab-seu").hidden = !(linha && linha.seu);
}

async function dicaDoSeuEstadual() {
  const dica = $("#tab-dica");
  dica.replaceChildren();
  const seu = campeonatosDoMundo.find((c) => c.tipo === "estadual" && c.seu);
  if (!seu) return;
  let v;
  try {
    v = await chamar("estadual");
  } catch (erro) {
    return;
  }
  if (!v || v.campeao) return;
  dica.append("O seu ", el("b", null, v.nome), " está em disputa — " + v.rodadas_jogadas + " de " +
    v.total_rodadas + " rodadas. ",
  el("button", { id: "tab-ir-estadual", classe: "link", onclick: () => escolherCampeonato(seu) }, "ver a tabela"));
}

async function carregarTabelaDoEstadual() {
  const { pais, uf } = estado.estadualTabela;
  const v = await chamar("estadual_de", { pais, uf });
  if (!v) {
    // gone with the season that drew it: back to the league
    estado.estadualTabela = null;
    await carregarTabela();
    return;
  }
  $("#tab-titulo").textContent = v.nome;
  $("#tab-seu").hidden = !v.seu;
  $("#tab-dica").textContent = v.campeao
    ? "Campeão de " + (estado.painel ? estado.painel.temporada : "") + ": " + v.campeao
    : v.rodadas_jogadas + " de " + v.total_rodadas + " rodadas — as semanas dele são as rodadas " +
      v.rodadas.map((r) => r + 1).join(", ") + " do campeonato";
  $("#tabela-classificacao tbody").replaceChildren(...v.tabela.map((l) => linhaDeClassificacao(l, null)));
}

function mostrarPartesDaLiga(liga) {
  $("#abas-tabela").hidden = !liga;
  $("#tab-liga-extras").hidden = !liga;
  if (!liga) {
    $("#tab-legenda").hidden = true;
    $("#acesso").hidden = true;
  }
}

function faixaDeLugares(a, b) {
  return a === b ? a + "º" : a + "º ao " + b + "º";
}

function desenharLegendaDaTabela(zonas, f) {
  const itens = [];
  if (f.d === 1 && f.vagasCont > 0 && zonas.continental_nome) {
    itens.push(["libertadores", zonas.continental_nome, 1, f.vagasCont]);
  }
  if (f.d === 1 && f.vagasCont2 > 0 && zonas.continental_2_nome) {
    itens.push(["sulamericana", zonas.continental_2_nome, f.vagasCont + 1, f.vagasCont + f.vagasCont2]);
  }
  if (f.sobem > 0) itens.push(["acesso", "Acesso", 1, f.sobem]);
  if (f.caem > 0) itens.push(["rebaixado", "Rebaixamento", f.n - f.caem + 1, f.n]);
  const legenda = $("#tab-legenda");
  legenda.replaceChildren(...itens.map(([classe, nome, a, b]) => el("span", { classe: "tab-legenda-item" },
    el("i", { classe }), nome, " ", el("span", { classe: "fraco" }, faixaDeLugares(a, b)))));
  legenda.hidden = !itens.length;
}

// The play-off's final only decides the title: both finalists go up to the division above.
function desenharAcesso(fases) {
  $("#acesso").hidden = !fases.length;
  if (!fases.length) return;
  const acima = divisoesDaTabela("#abas-tabela").find((x) => x.nivel === estado.divisaoTabela - 1);
  $("#acesso-fases").replaceChildren(...fases.map((fase, i) => el("div", { classe: "copa-fase" },
    el("div", { classe: "copa-fase-topo" }, el("b", null, fase.nome),
      el("span", { classe: "fraco" }, fase.rodada + "ª rodada" +
        (i === fases.length - 1 && acima ? " · os dois já estão na " + acima.nome : ""))),
    fase.jogos.length ? fase.jogos.map(linhaDeJogoDoAcesso)
      : el("span", { classe: "fraco" }, "depende da fase anterior"))));
}

function linhaDeJogoDoAcesso(j) {
  const lado = (sigla, nome) => el("span", { classe: j.vencedor === sigla ? "passou" : null }, brasao(sigla), " ", nome);
  return el("div", { classe: j.seu_jogo ? "copa-jogo seu" : "copa-jogo" },
    lado(j.sigla_m, j.mandante),
    el("span", { classe: "copa-placar" }, j.placar ? j.placar[0] + " x " + j.placar[1] : "—"),
    lado(j.sigla_v, j.visitante),
    j.penaltis ? el("span", { classe: "copa-pen" }, "nos pênaltis: " + j.penaltis[0] + " x " + j.penaltis[1]) : null);
}

// One listener on the row: the buttons are rewritten with the country on screen.
function ligarTabela() {
  const abas = $("#abas-tabela");
  if (!abas) return;
  abas.addEventListener("click", (ev) => {
    const botao = ev.target.closest(".aba");
    if (!botao || !abas.contains(botao)) return;
    abas.querySelectorAll(".aba").forEach((b) => b.classList.remove("ativa"));
    botao.classList.add("ativa");
    estado.divisaoTabela = Number(botao.dataset.div);
    estado.estadualTabela = null;
    carregarTabela().catch(seguirAposRecusa);
  });
}

// ---------------------------------------------------------------- leaders and best eleven

async function carregarLideres() {
  const e = await chamar("estatisticas", divisaoNaTela());
  const jogos = (n) => n + " jogo" + (n > 1 ? "s" : "") + " ou mais";
  $("#lid-dica").textContent = e.rodadas_jogadas > 0
    ? e.rodadas_jogadas + " rodadas · inclui a " + nomeDaCopa() + " · nota só de quem tem " + jogos(e.minimo_jogos)
    : "a bola ainda não rolou nesta divisão";
  desenharLideres("#lid-artilheiros", e.artilheiros, (l) => l.gols, "ninguém marcou ainda");
  desenharLideres("#lid-assistencias", e.assistentes, (l) => l.assistencias, "nenhuma assistência ainda");
  desenharLideres("#lid-notas", e.notas, (l) => l.nota.toFixed(1), "ninguém atingiu o mínimo de jogos");
  desenharLideres("#lid-craques", e.craques, (l) => "⭐ " + l.melhor_partida, "ninguém foi craque da partida ainda");
  desenharSelecao(e);
}

function desenharLideres(alvo, linhas, valor, vazio) {
  const caixa = $(alvo);
  if (!linhas.length) {
    caixa.replaceChildren(vazio ? el("span", { classe: "fraco" }, vazio) : "");
    return;
  }
  caixa.replaceChildren(...linhas.map((l, i) => el("div", {
    classe: l.seu ? "rank-linha seu" : "rank-linha",
    title: [l.nome, l.clube, l.posicao, l.jogos + " jogos", l.gols + " gols", l.assistencias + " assistências",
      "nota " + l.nota.toFixed(1), l.melhor_partida + "× craque da partida"].join(" · "),
  },
  el("span", { classe: "rank-pos" }, i + 1),
  el("button", { classe: "nome-jogador", "data-id": l.id, onclick: () => abrirFicha(Number(l.id)).catch(seguirAposRecusa) }, l.nome),
  el("span", { classe: "rank-clube" }, l.sigla),
  el("span", { classe: "rank-num" }, valor(l)))));
}

function desenharSelecao(e) {
  const campo = $("#lid-selecao-campo");
  const jogos = (n) => n + " jogo" + (n > 1 ? "s" : "") + " ou mais";
  if (!e.selecao.length) {
    $("#lid-selecao-dica").textContent = "sai quando a bola rolar nesta divisão";
    campo.replaceChildren();
    campo.hidden = true;
    $("#lid-selecao-lista").replaceChildren();
    return;
  }
  campo.hidden = false;
  $("#lid-selecao-dica").textContent = "os onze da temporada · " + formacaoDaSelecao(e.selecao) + " · só quem tem " +
    jogos(e.minimo_selecao);
  desenharCampinho(campo, e.selecao, {
    numero: (v) => ({ texto: v.nota.toFixed(1), classe: faixa(v.nota * 10) }),
    aoClicar: (v) => abrirFicha(Number(v.id)).catch(seguirAposRecusa),
  });
  desenharLideres("#lid-selecao-lista", e.selecao, (l) => l.nota.toFixed(1), "");
}

// ---------------------------------------------------------------- cup tab

let copasDoAno = [];
let copaEscolhida = null;

async function desenharSeletorDeCopa() {
  const lista = $("#copa-pais");
  const linha = $("#linha-pais-copa");
  if (!lista || !linha) return;
  try {
    copasDoAno = await chamar("copas_disponiveis");
  } catch (erro) {
    copasDoAno = [];
  }
  linha.hidden = copasDoAno.length < 2;
  if (copasDoAno.length < 2) return;
  if (lista.options.length !== copasDoAno.length) {
    lista.replaceChildren(...copasDoAno.map(([pais, nome]) => el("option", { value: pais }, nome)));
    lista.onchange = () => {
      const minha = copasDoAno.find((c) => c[2]);
      copaEscolhida = minha && minha[0] === lista.value ? null : lista.value;
      carregarCopa().catch(seguirAposRecusa);
    };
  }
  const minha = copasDoAno.find((c) => c[2]);
  lista.value = copaEscolhida || (minha ? minha[0] : copasDoAno[0][0]);
}

async function carregarCopa() {
  await desenharSeletorDeCopa();
  const c = copaEscolhida ? await chamar("copa", { pais: copaEscolhida }) : await chamar("copa");
  $("#copa-vazia").hidden = Boolean(c);
  $("#copa-corpo").hidden = !c;
  if (!c) return;
  $("#copa-status").textContent = c.minha ? c.seu_status : c.nome + " — outro país";
  $("#copa-temporada").textContent = c.nome + " de " + c.temporada;
  $("#copa-titulo").textContent = c.nome;
  mostrarCampeao("#copa-taca", "#copa-campeao", c.campeao);
  $("#copa-fases").replaceChildren(...c.fases.map((f, i) => faseDeMataMata(f,
    " · " + dinheiro(f.premio) + " " + (i === c.fases.length - 1 ? "ao campeão" : "por clube"),
    "O sorteio acontece quando a fase anterior terminar.")));
}

function mostrarCampeao(taca, nome, campeao) {
  $(taca).hidden = !campeao;
  $(nome).textContent = campeao || "";
}

// A knockout phase of a cup or a continental tournament: its midweek date, then the ties
// or the notice of a draw still to come.
function faseDeMataMata(f, premio, aindaNao) {
  return el("div", { classe: "copa-fase" },
    el("div", { classe: "copa-fase-topo" }, el("b", null, f.nome),
      el("span", { classe: "fraco" }, "quarta, " + dataCurta(f.quando) + premio)),
    f.definida ? f.jogos.map(linhaDeJogoDeCopa) : el("span", { classe: "fraco" }, aindaNao));
}

// ---------------------------------------------------------------- continental tab

const cont = { lista: [], aberto: null };

async function carregarContinental() {
  cont.lista = await chamar("continentais");
  $("#cont-vazia").hidden = cont.lista.length > 0;
  $("#cont-corpo").hidden = !cont.lista.length;
  if (!cont.lista.length) return;
  if (!cont.lista.some((t) => t.codigo === cont.aberto)) {
    cont.aberto = (cont.lista.find((t) => t.seu) || cont.lista[0]).codigo;
  }
  $("#cont-abas").replaceChildren(...cont.lista.map((t) => el("button", {
    classe: t.codigo === cont.aberto ? "aba ativa" : "aba", "data-cont": t.codigo,
    onclick: () => {
      cont.aberto = t.codigo;
      carregarContinental().catch(seguirAposRecusa);
    },
  }, t.nome, t.seu ? [" ", el("span", { classe: "ponto-seu" }, "●")] : null)));
  const t = cont.lista.find((x) => x.codigo === cont.aberto);
  $("#cont-status").textContent = t.seu_status;
  $("#cont-temporada").textContent = t.nome + " de " + t.temporada;
  mostrarCampeao("#cont-taca", "#cont-campeao", t.campeao);
  $("#cont-grupos-dica").textContent = "os dois primeiros de cada grupo passam" +
    (t.desce_para ? " · o terceiro cai para a " + t.desce_para : "") +
    " · " + dinheiro(t.premio_por_jogo_de_grupo) + " por jogo, a cada clube";
  $("#cont-grupos").replaceChildren(...t.grupos.map((g) => tabelaDeGrupo(g)));
  const primeira = "Os " + t.grupos.length * 2 + " classificados dos grupos" +
    (t.de_fora > 0 ? " e " + t.de_fora + " que descem da " + t.vem_de : "") +
    " entram aqui, quando a fase de grupos terminar.";
  $("#cont-fases").replaceChildren(...t.fases.map((f, i) => faseDeMataMata(f,
    f.premio !== 0 ? " · " + dinheiro(f.premio) + " por clube" : " · o campeão leva " + dinheiro(t.premio_titulo),
    i === 0 ? primeira : "Definida quando a fase anterior acabar.")));
}

// A group's table; `quem` names its sides' column: clubs in a continental cup, nations in
// the World Cup.
function tabelaDeGrupo(g, quem = "Clube") {
  return el("div", { classe: g.seu ? "cont-grupo seu" : "cont-grupo" },
    el("div", { classe: "cont-grupo-topo" }, "Grupo " + g.nome),
    el("table", { classe: "densa enxuta" },
      el("thead", null, el("tr", null, ["#", quem, "P", "J", "SG"].map((t) => el("th", null, t)))),
      el("tbody", null, g.tabela.map((l, i) => el("tr", {
        classe: [i < 2 ? "acesso" : null, l.voce ? "voce" : null].filter(Boolean).join(" ") || null,
      },
      el("td", null, l.posicao), el("td", null, celulaDoClube(l.sigla, l.clube)), el("td", null, el("b", null, l.pontos)),
      el("td", null, l.jogos), el("td", null, comSinal(l.saldo)))))));
}

// ---------------------------------------------------------------- clubs tab

// lugarDaLista: where the player left the clubs' list when he opened a club.
Object.assign(times, { ordem: { col: null, desc: false }, painel: "elenco", lugarDaLista: 0 });

const LETRA_RESULTADO = { v: "V", e: "E", d: "D" };

// The core gives the score from the opened club's side: its own goals first.
function resultadoDe(j) {
  if (!j.placar) return "";
  if (j.placar[0] > j.placar[1]) return "v";
  return j.placar[0] === j.placar[1] ? "e" : "d";
}

async function carregarTimes() {
  if (times.aberto !== null) {
    await abrirTime(times.aberto);
    return;
  }
  $("#times-lista").hidden = false;
  $("#times-clube").hidden = true;
  $$("#abas-times .aba").forEach((b) => b.classList.toggle("ativa", Number(b.dataset.div) === times.divisao));
  estado.clubesCarreira = await chamar("clubes");
  const linhas = await chamar("tabela", { divisao: times.divisao });
  const porSigla = new Map(linhas.map((l) => [l.sigla, l]));
  const comecou = linhas.some((l) => l.jogos > 0);
  const pais = estado.painel ? estado.painel.pais : null;
  const lugar = (c) => (porSigla.has(c.sigla) ? porSigla.get(c.sigla).posicao : 99);
  // sort is stable: equal clubs keep the core's order
  const clubes = estado.clubesCarreira.filter((c) => c.pais === pais && c.divisao === times.divisao)
    .sort(comecou ? (a, b) => lugar(a) - lugar(b) : (a, b) => b.forca - a.forca);
  const meu = estado.painel ? estado.painel.clube : null;
  $("#times-grade").replaceChildren(...clubes.map((c) => {
    const t = porSigla.get(c.sigla);
    const figuras = (t ? t.pontos + " pts · " + t.jogos + " j · " : "") + c.formacao + " · " + dinheiro(c.caixa);
    return el("button", {
      classe: c.id === meu ? "time-cartao seu" : "time-cartao", "data-id": c.id,
      onclick: () => abrirTime(c.id).catch(seguirAposRecusa),
    },
    el("span", { classe: "pos" }, comecou && t ? t.posicao + "º" : ""),
    brasao(c.sigla),
    comTextoInteiro(el("span", { classe: "nom" }, c.nome, c.id === meu ? el("span", { classe: "det" }, "(seu clube)") : null,
      comTextoInteiro(el("span", { classe: "det" }, figuras), figuras)), c.nome),
    el("span", { classe: "num " + faixa(c.forca) }, c.forca));
  }));
  await carregarRanking();
}

// Back from a club's page, the list shows at once with its last drawing, so it can take
// back the place the player left it at before its answers come.
function voltarAosTimes() {
  const deUmClube = times.aberto !== null;
  times.aberto = null;
  const carga = carregarTimes();
  if (deUmClube) $("#painel").scrollTop = times.lugarDaLista;
  carga.catch(seguirAposRecusa);
}

async function abrirTime(id) {
  // The club already on the page drawn again (an offer, a sub-tab, a sort) keeps the
  // player's place; opening a club starts at its top, as a tab does.
  const redesenho = times.aberto === id && !$("#times-clube").hidden;
  times.aberto = id;
  let p;
  try {
    p = await chamar("perfil_clube", { clube: id });
  } catch (erro) {
    // the page never opened: the list stays, and showing the tab again draws it
    times.aberto = null;
    throw erro;
  }
  const jogadores = await chamar("elenco", { clube: id });
  if (!$("#times-lista").hidden) times.lugarDaLista = $("#painel").scrollTop;
  $("#times-lista").hidden = true;
  $("#times-clube").hidden = false;
  if (!redesenho) $("#painel").scrollTop = 0;
  const c = p.clube;
  $("#tc-escudo").replaceChildren(brasao(c.sigla));
  $("#tc-nome").textContent = c.nome + (p.seu ? " (seu clube)" : "");
  $("#tc-linha").textContent = nomeDivisao(c.divisao) + " · " + jogadores.length + " jogadores · joga no " +
    c.formacao + " · estádio para " + Math.round(c.estadio / 1000) + " mil";
  const t = p.tabela;
  $("#tc-posicao").textContent = t ? t.posicao + "º" : "-";
  $("#tc-pontos").textContent = t ? String(t.pontos) : "-";
  $("#tc-forca").textContent = String(c.forca);
  $("#tc-forca").className = faixa(c.forca);
  $("#tc-caixa").textContent = dinheiro(c.caixa);
  $("#tc-caixa").className = c.caixa < 0 ? "ruim" : "";
  const apertada = p.folha > c.caixa;
  $("#tc-folha").textContent = dinheiro(p.folha);
  $("#tc-folha").className = apertada ? "ruim" : "";
  $("#tc-folha").title = apertada ? "A folha anual deste clube é maior que o caixa dele." : "";
  $("#tc-campanha").textContent = t ? t.vitorias + "V " + t.empates + "E " + t.derrotas + "D" : "-";
  $("#tc-gols").textContent = t ? t.jogos + " jogos · " + t.gols_pro + " gols pró, " + t.gols_contra + " contra (" +
    comSinal(t.saldo) + ")" : "";
  const jogos = (alvo, lista, vazio) => $(alvo).replaceChildren(...(lista.length ? lista.map(linhaDeJogoDoClube)
    : [el("span", { classe: "fraco" }, vazio)]));
  jogos("#tc-ultimos", p.ultimos, "ainda não jogou nesta temporada");
  jogos("#tc-proximos", p.proximos, "não tem mais jogos nesta temporada");
  preencherTabelaDeJogadores("#tabela-time", jogadores, times.ordem);
  await carregarBaseDoClube(id, p.seu);
  await carregarTrofeus("#tc-trofeus", "#tc-trofeus-dica", id);
}

function linhaDeJogoDoClube(j) {
  const r = resultadoDe(j);
  const adversario = (j.em_casa ? "vs " : "em ") + j.adversario;
  return el("div", { classe: j.contra_voce ? "tc-jogo seu" : "tc-jogo" },
    el("span", { classe: "tc-res " + r }, r ? LETRA_RESULTADO[r] : "·"),
    comTextoInteiro(el("span", { classe: "tc-adv" }, adversario), adversario),
    el("span", { classe: "tc-pl" + (j.placar ? "" : " fraco") }, j.placar ? j.placar.join(" x ") : "rod. " + j.rodada));
}

async function carregarBaseDoClube(id, seu) {
  $$("#tc-abas [data-tc]").forEach((b) => b.classList.toggle("ativa", b.dataset.tc === times.painel));
  $("#tc-elenco").hidden = times.painel !== "elenco";
  $("#tc-base").hidden = times.painel !== "base";
  $("#tc-trofeus-painel").hidden = times.painel !== "trofeus";
  const garotos = await chamar("base", { clube: id });
  let fechada = false;
  let aviso = "";
  if (!seu) {
    const m = await chamar("mercado_estado");
    fechada = !m.aberta;
    const cheia = garotos.find((g) => g.recusa && g.recusa.startsWith("a sua academia"));
    if (fechada) aviso = "A janela de transferências está fechada — " + m.proxima + ". Dá para olhar a academia, não para propor.";
    else if (cheia) aviso = maiuscula(cheia.recusa) + ".";
  }
  // Drawn in one go once every answer is in: a grid emptied while they come would shorten
  // the page and lose the player's place. Every button back in its first form forgets the
  // release or the offer that waited for a second click: none confirms with one.
  const grade = $("#tc-base-grade");
  dispensaPendente = null;
  propostaPendente = null;
  grade.replaceChildren(...garotos.map(cartaoDeJovem));
  $("#tc-base-vazia").hidden = garotos.length > 0;
  $("#tc-base-dica").textContent = seu ? "a sua academia: promova pela aba Base"
    : "o palpite do olheiro sobre academia alheia é mais vago que sobre a sua";
  $("#tc-base-aviso").textContent = aviso;
  $("#tc-base-aviso").hidden = !aviso;
  if (fechada) grade.querySelectorAll(".acao-propor").forEach((b) => { b.disabled = true; });
}

function ligarTimes() {
  const voltar = $("#times-voltar");
  if (!voltar) return;
  voltar.addEventListener("click", voltarAosTimes);
  $$("#tc-abas [data-tc]").forEach((b) => b.addEventListener("click", () => {
    times.painel = b.dataset.tc;
    // the page drawn again forgets a youth offer waiting for its second click
    if (times.aberto !== null) abrirTime(times.aberto).catch(seguirAposRecusa);
  }));
  const abas = $("#abas-times");
  abas.addEventListener("click", (ev) => {
    const botao = ev.target.closest(".aba");
    if (!botao || !abas.contains(botao)) return;
    times.divisao = Number(botao.dataset.div);
    voltarAosTimes();
  });
}

// ---------------------------------------------------------------- world ranking

const rank = { aberto: "clubes", v: null };

const RANK_GUIAS = {
  clubes: {
    cabeca: ["#", "Clube", "Onde joga", "Coeficiente", "No ano"],
    celulas: (r) => [r.posicao + "º", celulaDoClube(r.sigla, r.clube),
      el("span", { classe: "fraco" }, r.divisao + " · " + r.pais_nome), el("b", null, r.pontos), r.pontos_ano],
  },
  tecnicos: {
    cabeca: ["#", "Treinador", "Clube", "Coeficiente", "No ano"],
    celulas: (r) => [r.posicao + "º", r.nome, celulaDoClube(r.sigla, r.clube), el("b", null, r.pontos), r.pontos_ano],
  },
};

async function carregarRanking() {
  rank.v = await chamar("rankings", { quantos: 20 });
  desenharRanking();
}

function desenharRanking() {
  const v = rank.v;
  if (!v) return;
  const guia = RANK_GUIAS[rank.aberto] || RANK_GUIAS.clubes;
  const linhas = rank.aberto === "tecnicos" ? v.tecnicos : v.clubes;
  $("#rank-dica").textContent = v.fechadas > 0
    ? "soma das " + Math.min(v.fechadas, v.temporadas) + " últimas temporadas" +
      (v.fechadas > v.temporadas ? " (o coeficiente esquece o que é mais antigo)" : "")
    : "zerado até a primeira virada de temporada — o coeficiente soma as " + v.temporadas + " últimas";
  $$("#rank-abas [data-rank]").forEach((b) => {
    b.classList.toggle("ativa", b.dataset.rank === rank.aberto);
    b.onclick = () => {
      rank.aberto = b.dataset.rank;
      desenharRanking();
    };
  });
  $("#rank-tabela thead").replaceChildren(el("tr", null, guia.cabeca.map((t) => el("th", null, t))));
  $("#rank-tabela tbody").replaceChildren(...linhas.map((r) => el("tr", { classe: r.voce ? "voce" : null },
    guia.celulas(r).map((c) => el("td", null, c)))));
}

// ---------------------------------------------------------------- calendar tab

const cal = { rodadas: [], copa: null, continentais: [], ano: 0, mes: 0 };

function seuJogoDe(rodada) {
  return rodada.jogos.find((j) => j.seu_jogo) || null;
}

// The date that places a round: its club match's, or the round's own without one.
function dataDaRodada(r) {
  const j = seuJogoDe(r);
  return j && j.data ? j.data : r.data;
}

// Cup entries carry the tab they open: the national cup's or the continental one's.
function seusJogosDeCopa() {
  if (!cal.copa) return [];
  const jogos = [];
  for (const f of cal.copa.fases) {
    const j = f.jogos.find((x) => x.seu_jogo);
    if (j) jogos.push({ rotulo: f.nome, data: f.quando, jogo: j, aba: "copa" });
  }
  return jogos;
}

function seusJogosContinentais() {
  const jogos = [];
  for (const t of cal.continentais) {
    const g = t.grupos.find((x) => x.seu);
    if (g) {
      g.rodadas.forEach((partidas, i) => {
        const j = partidas.find((x) => x.seu_jogo);
        const data = t.datas_dos_grupos[i];
        if (j && data) {
          jogos.push({ rotulo: t.nome + " · " + (i + 1) + "ª rodada", data, jogo: j, aba: "continental", marca: "🌍 grupos" });
        }
      });
    }
    for (const f of t.fases) {
      const j = f.jogos.find((x) => x.seu_jogo);
      if (j) jogos.push({ rotulo: t.nome + " · " + f.nome, data: f.quando, jogo: j, aba: "continental", marca: "🌍 mata-mata" });
    }
  }
  return jogos;
}

const chaveDoMes = (ano, mes) => ano * 12 + mes;

function mesesDaTemporada() {
  const chaves = new Set(cal.rodadas.map((r) => {
    const d = dataDaRodada(r);
    return chaveDoMes(d.ano, d.mes);
  }));
  return Array.from(chaves).sort((a, b) => a - b);
}

async function carregarCalendario() {
  cal.rodadas = await chamar("calendario");
  cal.copa = await chamar("copa");
  cal.continentais = await chamar("continentais");
  if (!cal.rodadas.length) return;
  const proxima = estado.painel ? estado.painel.rodada : 0;
  const d = dataDaRodada(cal.rodadas[Math.min(proxima, cal.rodadas.length - 1)]);
  cal.ano = d.ano;
  cal.mes = d.mes;
  $("#cal-rodada").replaceChildren();
  desenharCalendario();
}

function desenharCalendario() {
  $("#cal-mes").textContent = MESES[cal.mes - 1] + " de " + cal.ano;
  const meses = mesesDaTemporada();
  const atual = chaveDoMes(cal.ano, cal.mes);
  $("#cal-anterior").disabled = !meses.length || atual <= meses[0];
  $("#cal-proximo").disabled = !meses.length || atual >= meses[meses.length - 1];
  const doMes = (d) => d && d.ano === cal.ano && d.mes === cal.mes;
  const entradas = new Map();
  for (const r of cal.rodadas) {
    const j = seuJogoDe(r);
    if (j && doMes(j.data)) entradas.set(j.data.dia, { rodada: r, jogo: j });
  }
  for (const e of seusJogosDeCopa().concat(seusJogosContinentais())) {
    if (doMes(e.data)) entradas.set(e.data.dia, e);
  }
  // Only the year and the month: no time zone to cross, so the weekday agrees with the core's.
  const primeiro = new Date(cal.ano, cal.mes - 1, 1).getDay();
  const dias = new Date(cal.ano, cal.mes, 0).getDate();
  const grade = $("#cal-grade");
  grade.replaceChildren();
  for (let i = 0; i < primeiro; i++) grade.append(el("div", { classe: "cal-dia vazio" }));
  for (let dia = 1; dia <= dias; dia++) grade.append(celulaDoDia(dia, entradas.get(dia)));
}

function celulaDoDia(dia, entrada) {
  if (!entrada) return el("div", { classe: "cal-dia" }, el("span", { classe: "cal-num" }, dia));
  const j = entrada.jogo;
  const clube = estado.painel ? estado.painel.clube_nome : null;
  const casa = j.mandante === clube;
  const adversario = casa ? j.visitante : j.mandante;
  const classes = ["cal-dia", "tem-jogo", casa ? "casa" : "fora"];
  if (j.placar) {
    const [meus, deles] = casa ? j.placar : [j.placar[1], j.placar[0]];
    classes.push(meus > deles ? "vitoria" : meus < deles ? "derrota" : "empate");
  }
  if (entrada.aba) classes.push("copa");
  if (entrada.rodada && estado.painel && entrada.rodada.numero === estado.painel.rodada + 1) classes.push("proxima");
  const rotulo = entrada.aba ? entrada.rotulo : "rodada " + entrada.rodada.numero;
  const abrir = () => {
    if (entrada.aba) mostrarAba(entrada.aba);
    else mostrarRodadaDoDia(entrada.rodada);
  };
  return el("div", {
    classe: classes.join(" "), tabindex: 0, role: "button",
    "aria-label": dia + " — " + rotulo + ", " + (casa ? "em casa contra" : "fora contra") + " " + adversario +
      (j.placar ? ", " + j.placar[0] + " a " + j.placar[1] : ""),
    onclick: abrir,
    onkeydown: (ev) => {
      if (ev.key !== "Enter" && ev.key !== " ") return;
      ev.preventDefault();
      ev.stopPropagation();
      abrir();
    },
  },
  el("span", { classe: "cal-num" }, dia),
  // A continental night is marked as its own, never as the national cup's.
  el("span", { classe: "cal-rod" }, entrada.aba ? entrada.marca || "🏆 copa" : entrada.rodada.numero + "ª"),
  brasao(casa ? j.sigla_v : j.sigla_m),
  el("span", { classe: "cal-mando" }, casa ? "casa" : "fora"),
  el("span", { classe: "cal-placar" }, j.placar ? j.placar[0] + " x " + j.placar[1] : ""));
}

function mostrarRodadaDoDia(rodada) {
  const caixa = $("#cal-rodada");
  const d = rodada.data;
  caixa.replaceChildren(el("div", { classe: "rodada-bloco" },
    el("div", { classe: "rodada-cab" }, "Rodada " + rodada.numero + " · a partir de " + d.dia + " de " + MESES[d.mes - 1]),
    rodada.jogos.map((j) => el("div", { classe: j.seu_jogo ? "jogo-linha com-data seu" : "jogo-linha com-data" },
      el("span", { classe: "quando fraco" }, j.data ? DIAS[j.data.semana] + " " + j.data.dia + "/" + j.data.mes : ""),
      el("span", { classe: "m" }, brasao(j.sigla_m), " ", j.mandante),
      el("span", { classe: "p" }, j.placar ? j.placar[0] + " x " + j.placar[1] : "—"),
      el("span", null, brasao(j.sigla_v), " ", j.visitante)))));
  caixa.scrollIntoView({ behavior: "smooth", block: "nearest" });
}

function passarMes(passo) {
  const meses = mesesDaTemporada();
  const alvo = chaveDoMes(cal.ano, cal.mes) + passo;
  if (!meses.length || alvo < meses[0] || alvo > meses[meses.length - 1]) return;
  cal.ano = Math.floor((alvo - 1) / 12);
  cal.mes = alvo - 12 * cal.ano;
  desenharCalendario();
}

function ligarCalendario() {
  const anterior = $("#cal-anterior");
  if (!anterior) return;
  anterior.addEventListener("click", () => passarMes(-1));
  $("#cal-proximo").addEventListener("click", () => passarMes(1));
}

ligarTabela();
ligarTimes();
ligarCalendario();
