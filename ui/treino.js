"use strict";
// The training tab: the week's load and emphasis, their readings, and the squad from the
// most worn down. The plan itself is the core's.

// ---------------------------------------------------------------- training tab

const CARGAS = [["leve", "Leve"], ["normal", "Normal"], ["forte", "Forte"]];
const ENFASES = [["nenhuma", "Nenhuma"], ["fisico", "Físico"], ["tecnico", "Técnico"], ["mental", "Mental"]];

async function carregarTreino() {
  const t = await chamar("treino");
  const figura = (seletor, valor, classe) => {
    $(seletor).textContent = String(valor);
    $(seletor).className = classe ? "grande " + classe : "grande";
  };
  figura("#treino-condicao", t.condicao_media, faixa(t.condicao_media));
  figura("#treino-risco", t.em_risco, t.em_risco ? "medio" : null);
  figura("#treino-fora", t.indisponiveis, t.indisponiveis ? "ruim" : null);
  $("#treino-dica").textContent = "vale já na próxima rodada; a evolução conta o plano que estiver na mesa na virada";
  // A click changes its own group and sends the other group as it stands.
  const botoes = (opcoes, atual, escolher) => opcoes.map(([valor, rotulo]) => el("button", {
    classe: "treino-opcao" + (valor === atual ? " ativa" : "") + (valor === "forte" ? " forte" : ""),
    "data-valor": valor,
    onclick: () => definirTreino(...escolher(valor)).catch(seguirAposRecusa),
  }, rotulo));
  $("#treino-carga").replaceChildren(...botoes(CARGAS, t.carga, (v) => [v, t.enfase]));
  $("#treino-enfase").replaceChildren(...botoes(ENFASES, t.enfase, (v) => [t.carga, v]));
  $("#treino-leitura-carga").textContent = t.leitura_carga;
  $("#treino-leitura-enfase").textContent = t.leitura_enfase;
  const elenco = await chamar("elenco");
  // The most worn first; a stable sort keeps the squad order among equals.
  const linhas = elenco.slice().sort((a, b) => a.condicao - b.condicao);
  $("#tabela-treino tbody").replaceChildren(...linhas.map((j) => el("tr", null,
    el("td", null, j.nome), el("td", null, j.posicao), el("td", null, j.idade),
    el("td", { classe: faixa(j.habilidade) }, j.habilidade),
    el("td", { classe: faixa(j.condicao) }, j.condicao),
    el("td", { classe: faixa(j.moral) }, j.moral),
    el("td", { classe: j.disponivel ? "fraco" : "ruim" }, j.motivo || "à disposição"))));
}

// The tab is redrawn by the dashboard that follows, once a click.
async function definirTreino(carga, enfase) {
  status(await chamar("definir_treino", { carga, enfase }));
  aplicarPainel(await chamar("painel"));
}
