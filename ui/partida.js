"use strict";
// Quintavera: the day on screen. The advance button's road, the round's result, the
// counted round (a day already played, told on the page's own clock), its dots pitch,
// and the watched match, whose engine waits one minute ahead of that clock.

const AO_VIVO_MS = 180000;     // 90 minutes with the dots pitch closed
const PONTINHOS_MS = 540000;   // 90 minutes with it open, slow enough to follow the dots
const QUADROS_MINUTO = 300;
const VALORES_QUADRO = 46;
const CAMPO_X = 525;
const CAMPO_Y = 340;
const FORA_DE_CAMPO = -32768;
const PASSO_MAXIMO_MS = 250;   // a minimised window never makes the clock leap

let vivo = null;      // the counted round
let viva = null;      // the watched match
let golTimer = null;  // one timer for the goal banner: a second goal restarts it

// ---------------------------------------------------------------- advancing a day

// The day stays on the road (the button and its keys locked) until its result is closed;
// a failure before any result releases it at once.
async function avancar() {
  comecarDia();
  status("Simulando a rodada...");
  try {
    let e = null;
    try {
      e = await chamar("assistir");
    } catch (_) {
      // The normal answer of a day without the user's match; its text stays on the status line.
    }
    if (e && e.em_andamento) {
      status("Bola rolando.");
      iniciarPartidaViva(e);
      return;
    }
    const r = await chamar("avancar");
    aplicarPainel(await chamar("painel"));
    await chamar("salvar");
    status("Rodada concluída e salva automaticamente.");
    iniciarAoVivo(r);
  } catch (erro) {
    terminarDia();
    throw erro;
  }
}

// ---------------------------------------------------------------- the round's result

// The day's title, the same over the counted round and the result: the midweek names the
// round whose weekend is still to come.
function tituloDoDia(r) {
  return r.meio_de_semana ? "Meio de semana · antes da " + r.rodada + "ª rodada" : "Rodada " + r.rodada;
}

function umaCasa(v) {
  return Number(v).toFixed(1);
}

function linhaEstat(casa, rotulo, fora) {
  return el("div", { classe: "estat" }, el("span", null, casa), el("span", null, rotulo), el("span", null, fora));
}

// The overlay's large score of the user's match, a day's or a World Cup date's.
function placarGrande(j) {
  return el("div", { classe: "placar-times" },
    el("span", null, j.mandante),
    el("span", { classe: "placar-grande" }, j.placar[0] + " x " + j.placar[1]),
    el("span", null, j.visitante));
}

function mostrarMensagensDoDia(mensagens) {
  const msgs = mensagens || [];
  $("#modal-mensagens").replaceChildren(...(msgs.length
    ? [el("ul", { classe: "historico" }, msgs.map((m) => el("li", null, m)))] : []));
}

function mostrarResultado(r) {
  $("#modal-titulo").textContent = tituloDoDia(r);
  const sj = r.seu_jogo || null;
  const seu = $("#modal-seu-jogo");
  if (sj) {
    const partes = [placarGrande(sj)];
    if (sj.artilheiros && sj.artilheiros.length) {
      partes.push(el("p", { classe: "fraco artilheiros" }, "⚽ " + sj.artilheiros.join(" · ")));
    }
    if (sj.craque) {
      partes.push(el("div", { classe: "craque" }, "⭐ Craque da partida: ", el("b", null, sj.craque.nome),
        el("span", { classe: "fraco" }, " (" + sj.craque.sigla + ") — nota " + umaCasa(sj.craque.nota))));
    }
    partes.push(
      linhaEstat(sj.posse[0] + "%", "posse", sj.posse[1] + "%"),
      linhaEstat(sj.chutes[0], "finalizações", sj.chutes[1]),
      linhaEstat(sj.no_gol[0], "no gol", sj.no_gol[1]),
      linhaEstat(sj.faltas[0], "faltas", sj.faltas[1]));
    seu.replaceChildren(...partes);
  } else {
    seu.replaceChildren(el("p", { classe: "fraco" }, "Seu clube não jogou nesta rodada."));
  }
  mostrarNotas(sj);
  mostrarSelecaoDaRodada(r);

  mostrarMensagensDoDia(r.mensagens);

  const copa = r.copa || [];
  const caixaCopa = $("#modal-copa");
  caixaCopa.hidden = !copa.length;
  caixaCopa.replaceChildren(...(copa.length
    ? [el("h3", null, nomeDaCopa()), ...copa.map(linhaDeJogoDeCopa)]
    : []));

  // Only the user's ties: a continental evening's many group matches would drown his score.
  const cont = (r.continental || []).filter((j) => j.seu_jogo);
  const caixaCont = $("#modal-continental");
  caixaCont.hidden = !cont.length;
  caixaCont.replaceChildren(...cont.flatMap((j) => [el("h3", null, j.torneio + " · " + j.fase), linhaDeJogoDeCopa(j)]));

  mostrarOutrosJogos((r.jogos || []).map((j) => el("div",
    { classe: j.seu_jogo ? "jogo-linha seu" : "jogo-linha" },
    el("span", { classe: "m" }, j.mandante),
    el("span", { classe: "p" }, j.placar ? j.placar[0] + " x " + j.placar[1] : "—"),
    el("span", { classe: "v" }, j.visitante))));
  abrirResultado();
}

// A day with no other game (the midweek's) shows neither the heading nor the list's framed
// box: an empty frame under no heading reads as something that failed to load.
function mostrarOutrosJogos(linhas) {
  $("#modal-jogos-titulo").hidden = !linhas.length;
  const lista = $("#modal-jogos");
  lista.hidden = !linhas.length;
  lista.replaceChildren(...linhas);
}

// The result takes the keys on "Continuar": Enter or Space closes it with what its click
// does (the tab drawn again, then a new dismissal or offer), as Escape does not.
function abrirResultado() {
  abrirSobreposicao("#modal", "#modal-fechar");
}

// A World Cup date in the same overlay as a day of the game: the national team's match on
// top, the date's news, every match of the date; the club blocks stay hidden.
function mostrarResultadoDoMundial(r) {
  $("#modal-titulo").textContent = r.fase + " · Copa do Mundo de " + r.temporada;
  const sua = r.jogos.find((j) => j.sua) || null;
  const seu = $("#modal-seu-jogo");
  if (sua) {
    const partes = [placarGrande(sua)];
    if (sua.penaltis) partes.push(el("p", { classe: "fraco artilheiros" }, "nos pênaltis: " + sua.penaltis[0] + " x " + sua.penaltis[1]));
    if (sua.artilheiros.length) partes.push(el("p", { classe: "fraco artilheiros" }, "⚽ " + sua.artilheiros.join(" · ")));
    seu.replaceChildren(...partes);
  } else {
    seu.replaceChildren(el("p", { classe: "fraco" }, "Sua seleção não jogou nesta data."));
  }
  $("#modal-notas").hidden = true;
  mostrarSelecaoDaRodada({ selecao: [] });
  $("#modal-copa").hidden = true;
  $("#modal-continental").hidden = true;
  mostrarMensagensDoDia(r.mensagens);
  mostrarOutrosJogos(r.jogos.map((j) => el("div",
    { classe: j.sua ? "jogo-linha seu" : "jogo-linha" },
    el("span", { classe: "m" }, brasao(j.sigla_m), " ", j.mandante),
    el("span", { classe: "p" }, j.placar[0] + " x " + j.placar[1],
      j.penaltis ? [" ", el("span", { classe: "copa-pen" }, "(" + j.penaltis[0] + "–" + j.penaltis[1] + ")")] : null),
    el("span", { classe: "v" }, brasao(j.sigla_v), " ", j.visitante))));
  abrirResultado();
}

function mostrarNotas(sj) {
  const notas = sj ? sj.notas || [] : [];
  const bloco = $("#modal-notas");
  const corpo = $("#modal-notas-corpo");
  if (!notas.length) {
    bloco.hidden = true;
    corpo.replaceChildren();
    return;
  }
  const coluna = (nome, lista) => el("div", { classe: "notas-time" }, el("h4", null, nome), lista.map(linhaDeNota));
  corpo.replaceChildren(coluna(sj.mandante, notas.filter((n) => n.casa)),
    coluna(sj.visitante, notas.filter((n) => !n.casa)));
  bloco.hidden = false;
}

function botaoDeNome(n, antes) {
  return el("button", { classe: "nome-jogador", onclick: () => abrirFicha(n.id).catch(seguirAposRecusa) }, antes || null, n.nome);
}

function linhaDeNota(n) {
  return el("div", { classe: n.seu ? "nota-linha seu" : "nota-linha" },
    el("span", { classe: "nota-pos" }, n.posicao),
    comTextoInteiro(botaoDeNome(n), n.nome),
    marcasDoJogador(n),
    el("span", { classe: "nota-valor" }, umaCasa(n.nota)));
}

function marcasDoJogador(n) {
  const marcas = el("span", { classe: "nota-marcas" });
  if (n.gols) marcas.append(el("span", { classe: "mk gol", title: n.gols + " gol(s)" }, String(n.gols), el("b", null, "G")));
  if (n.assistencias) {
    marcas.append(el("span", { classe: "mk ass", title: n.assistencias + " assistência(s)" },
      String(n.assistencias), el("b", null, "A")));
  }
  for (let i = 0; i < (n.amarelos || 0); i++) marcas.append(el("span", { classe: "mk mk-am", title: "amarelo" }));
  if (n.vermelho) marcas.append(el("span", { classe: "mk mk-ver", title: "vermelho" }));
  return marcas;
}

// The star: the best rating, then goals, then assists; the core's order settles the rest.
function estrelaDaRodada(vagas) {
  let melhor = null;
  for (const v of vagas) {
    if (!melhor || v.nota > melhor.nota || (v.nota === melhor.nota && (v.gols > melhor.gols ||
        (v.gols === melhor.gols && v.assistencias > melhor.assistencias)))) melhor = v;
  }
  return melhor;
}

function mostrarSelecaoDaRodada(r) {
  const vagas = (r && r.selecao) || [];
  const abrir = $("#modal-selecao-abrir");
  abrir.hidden = !vagas.length;
  abrir.setAttribute("aria-expanded", "false");
  abrir.classList.remove("aberto");
  $("#modal-selecao").hidden = true;
  if (!vagas.length) return;
  const estrela = estrelaDaRodada(vagas);
  $("#modal-selecao-dica").textContent = "os onze da rodada na sua divisão · " + formacaoDaSelecao(vagas) + " · " +
    "★ melhor da rodada: " + estrela.nome + " (" + umaCasa(estrela.nota) + ")";
  desenharCampinho($("#modal-selecao-campo"), vagas, {
    numero: (v) => ({ texto: umaCasa(v.nota), classe: faixa(v.nota * 10) }),
    estrela: (v) => v === estrela,
    aoClicar: (v) => abrirFicha(v.id).catch(seguirAposRecusa),
  });
  $("#modal-selecao-lista").replaceChildren(...vagas.map((v) => {
    const eleito = v === estrela;
    const classes = ["rank-linha"];
    if (v.seu) classes.push("seu");
    if (eleito) classes.push("eleito");
    return el("div", {
      classe: classes.join(" "),
      title: v.nome + " · " + v.posicao + " · nota " + umaCasa(v.nota) + (eleito ? " · melhor da rodada" : ""),
    },
    el("span", { classe: "rank-pos" }, v.papel),
    botaoDeNome(v, eleito ? el("span", { classe: "rank-estrela" }, "★") : null),
    el("span", { classe: "rank-clube" }, brasao(v.sigla)),
    marcasDoJogador(v),
    el("span", { classe: "rank-num" }, umaCasa(v.nota)));
  }));
}

function alternarSelecao() {
  const caixa = $("#modal-selecao");
  caixa.hidden = !caixa.hidden;
  const botao = $("#modal-selecao-abrir");
  botao.setAttribute("aria-expanded", caixa.hidden ? "false" : "true");
  botao.classList.toggle("aberto", !caixa.hidden);
  if (!caixa.hidden) caixa.scrollIntoView({ block: "nearest", behavior: "smooth" });
}

// A dismissal comes before an offer: it removes the offer that was on the table.
function fecharResultado() {
  $("#modal").hidden = true;
  terminarDia();
  mostrarAba(abaAtiva() || "clube");
  if (estado.demissaoNova) abrirDemissao();
  else if (estado.propostaNova) abrirProposta();
}

// ---------------------------------------------------------------- the counted round

function milhares(n) {
  return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ".");
}

function textoDoRelogio(min) {
  return min + "' · " + (min <= 45 ? "1º" : "2º") + " tempo";
}

function duracaoDoJogo() {
  return $("#av-campo").hidden ? AO_VIVO_MS : PONTINHOS_MS;
}

function iniciarAoVivo(r) {
  const jogos = r.ao_vivo || [];
  if (!jogos.length) {
    mostrarResultado(r);
    return;
  }
  vivo = {
    r, jogos, minuto: -1, progresso: 0, velocidade: 1, ultimo: performance.now(), linhas: [],
    seu: jogos.findIndex((j) => j.seu_jogo), raf: null, saltou: false, cache: new Map(),
  };
  esconderGol();
  $("#av-titulo").textContent = tituloDoDia(r);
  $("#av-continuar").disabled = true;
  $("#av-velocidade").textContent = "1×";
  $("#av-campo").hidden = true;
  $("#av-banco").hidden = true;
  $("#av-pausa").hidden = true;
  $("#av-escalacao").hidden = true;
  arrumarColunas();
  $("#av-pontinhos").textContent = "Assistir aos pontinhos";
  $("#av-pontinhos").hidden = !(r.tem_quadros && vivo.seu >= 0);
  montarListaAoVivo();
  montarDestaqueAoVivo();
  abrirSobreposicao("#ao-vivo");
  desenharMinuto(0);
  vivo.ultimo = performance.now();
  vivo.raf = requestAnimationFrame(passoAoVivo);
}

function linhaDeJogoAoVivo(classe, publico, sm, m, sv, v) {
  const placar = el("span", { classe: "pl" }, "0 x 0");
  const eventos = el("span", { classe: "ev" });
  const linha = el("div", { classe },
    el("span", { classe: "pub" }, publico),
    comTextoInteiro(el("span", { classe: "m" }, brasao(sm), " ", m), m),
    placar,
    comTextoInteiro(el("span", { classe: "v" }, brasao(sv), " ", v), v),
    eventos);
  return { linha, placar, eventos };
}

function montarListaAoVivo() {
  const lista = [];
  let grupo = null;
  vivo.linhas = [];
  for (const j of vivo.jogos) {
    const dele = j.torneio ? "t" + j.torneio : "d" + j.divisao;
    if (dele !== grupo) {
      lista.push(el("div", { classe: "av-div" }, j.torneio ? j.torneio + " · meio de semana"
        : nomeDivisao(j.divisao) + " · " + vivo.r.rodada + "ª rodada"));
      grupo = dele;
    }
    const l = linhaDeJogoAoVivo(j.seu_jogo ? "av-jogo seu" : "av-jogo", milhares(j.publico),
      j.sigla_m, j.mandante, j.sigla_v, j.visitante);
    lista.push(l.linha);
    vivo.linhas.push(l);
  }
  $("#av-lista").replaceChildren(...lista);
}

function zerarPlacarDoDestaque() {
  $("#av-casa-gols").textContent = "0";
  $("#av-fora-gols").textContent = "0";
  $("#av-casa-gols").parentElement.classList.remove("marcou");
  $("#av-estat").replaceChildren();
  $("#av-lances").replaceChildren();
}

function montarDestaqueAoVivo() {
  const destaque = $("#av-destaque");
  destaque.hidden = vivo.seu < 0;
  if (vivo.seu < 0) return;
  const j = vivo.jogos[vivo.seu];
  $("#av-casa-nome").textContent = j.mandante;
  $("#av-fora-nome").textContent = j.visitante;
  $("#av-publico").textContent = milhares(j.publico) + " pagantes";
  zerarPlacarDoDestaque();
}

function passoAoVivo(agora) {
  const v = vivo;
  if (!v) return;
  const dt = Math.min(PASSO_MAXIMO_MS, Math.max(0, agora - v.ultimo));
  v.ultimo = agora;
  v.progresso = Math.min(1, v.progresso + dt * v.velocidade / duracaoDoJogo());
  const min = Math.round(v.progresso * 90);
  if (min !== v.minuto) desenharMinuto(min);
  desenharCampo();
  if (v.progresso < 1) v.raf = requestAnimationFrame(passoAoVivo);
  else encerrarAoVivo();
}

function rotuloLance(l) {
  const icone = l.tipo === "gol" ? "⚽" : l.tipo === "vermelho" ? "▮" : "▯";
  return icone + " " + l.jogador + " " + l.minuto + "'";
}

function lancesAte(jogo, min) {
  return jogo.lances.filter((l) => l.minuto <= min);
}

function placarDe(lances) {
  const gols = lances.filter((l) => l.tipo === "gol");
  const casa = gols.filter((l) => l.casa).length;
  return { gols, casa, fora: gols.length - casa };
}

function desenharMinuto(min) {
  const v = vivo;
  v.saltou = min - v.minuto > 3;
  v.minuto = min;
  $("#av-relogio").textContent = textoDoRelogio(min);
  $("#av-preenche").style.width = min / 90 * 100 + "%";
  v.jogos.forEach((j, i) => {
    const lances = lancesAte(j, min);
    const p = placarDe(lances);
    const linha = v.linhas[i];
    const texto = p.casa + " x " + p.fora;
    if (linha.placar.textContent !== texto) {
      linha.placar.textContent = texto;
      linha.linha.classList.add("mexeu");
    }
    const eventos = lances.map(rotuloLance).join(" · ");
    if (linha.eventos.textContent !== eventos) comTextoInteiro(linha.eventos, eventos).textContent = eventos;
  });
  if (v.seu >= 0) desenharDestaqueAoVivo(min);
}

function piscarPlacar() {
  const caixa = $("#av-casa-gols").parentElement;
  caixa.classList.remove("marcou");
  void caixa.offsetWidth;
  caixa.classList.add("marcou");
}

// The user's match's statistics, from a minute's entry of the count or the live view.
function escreverEstatisticas(s) {
  const linha = (par, rotulo, sufixo) => [el("span", null, par[0] + sufixo), el("span", { classe: "rot" }, rotulo),
    el("span", { classe: "dir" }, par[1] + sufixo)];
  $("#av-estat").replaceChildren(
    ...linha(s.posse, "posse de bola", "%"), ...linha(s.chutes, "finalizações", ""), ...linha(s.no_gol, "no gol", ""),
    ...linha(s.desarmes, "desarmes", ""), ...linha(s.erros_passe, "erros de passe", ""));
}

function desenharDestaqueAoVivo(min) {
  const v = vivo;
  const j = v.jogos[v.seu];
  const lances = lancesAte(j, min);
  const p = placarDe(lances);
  const casa = $("#av-casa-gols"), fora = $("#av-fora-gols");
  if (casa.textContent !== String(p.casa) || fora.textContent !== String(p.fora)) {
    casa.textContent = String(p.casa);
    fora.textContent = String(p.fora);
    piscarPlacar();
    // Goals that arrive in one step give one banner, for the later one.
    if (!v.saltou && p.gols.length) anunciarGol(j, p.gols[p.gols.length - 1], p.casa, p.fora);
  }
  const porMinuto = v.r.por_minuto || [];
  if (porMinuto.length) escreverEstatisticas(porMinuto[Math.max(0, Math.min(porMinuto.length - 1, min - 1))]);
  $("#av-lances").replaceChildren(...lances.map((l) => el("span", { classe: l.tipo }, l.jogador + " " + l.minuto + "'")));
}

function mostrarAvisoDeGol(espera) {
  clearTimeout(golTimer);
  const aviso = $("#gol-aviso");
  aviso.classList.remove("saindo");
  aviso.hidden = true;
  void aviso.offsetWidth;
  aviso.hidden = false;
  golTimer = setTimeout(() => {
    aviso.classList.add("saindo");
    golTimer = setTimeout(() => {
      aviso.hidden = true;
      aviso.classList.remove("saindo");
      golTimer = null;
    }, 450);
  }, espera);
}

function anunciarGol(jogo, lance, casa, fora) {
  $("#gol-quem").textContent = lance.jogador + " · " + (lance.casa ? jogo.mandante : jogo.visitante) + " · " +
    lance.minuto + "'";
  $("#gol-placar").textContent = casa + " x " + fora;
  mostrarAvisoDeGol(2200);
}

function esconderGol() {
  clearTimeout(golTimer);
  golTimer = null;
  const aviso = $("#gol-aviso");
  aviso.hidden = true;
  aviso.classList.remove("saindo");
}

function encerrarAoVivo() {
  const v = vivo;
  if (!v) return;
  cancelAnimationFrame(v.raf);
  v.progresso = 1;
  esconderGol();
  desenharMinuto(90);
  // The best player is named only at the whistle.
  v.jogos.forEach((j, i) => {
    if (!j.craque) return;
    const ev = v.linhas[i].eventos;
    const marca = "⭐ " + j.craque.nome + " " + umaCasa(j.craque.nota);
    const texto = ev.textContent ? ev.textContent + " · " + marca : marca;
    comTextoInteiro(ev, texto).textContent = texto;
  });
  $("#av-relogio").textContent = "fim de jogo";
  $("#av-preenche").style.width = "100%";
  const continuar = $("#av-continuar");
  continuar.disabled = false;
  focarComAnel(continuar, { preventScroll: true });
}

function fecharAoVivo() {
  const v = vivo;
  if (!v) return;
  cancelAnimationFrame(v.raf);
  esconderGol();
  vivo = null;
  $("#ao-vivo").hidden = true;
  mostrarResultado(v.r);
}

// Two columns exactly while a match is watched; a count's list is its screen.
function arrumarColunas() {
  $("#av-caixa").classList.toggle("com-lateral", Boolean(viva));
}

function alternarPontinhos() {
  const campo = $("#av-campo");
  const abrindo = campo.hidden;
  campo.hidden = !abrindo;
  if (viva) {
    // The bench and the pitch share one column.
    $("#av-banco").hidden = abrindo;
    $("#av-escalacao").textContent = abrindo ? "Banco e fôlego" : "Fechar o banco";
    if (!abrindo) desenharBanco();
  }
  $("#av-pontinhos").textContent = abrindo ? "Fechar o campo" : "Assistir aos pontinhos";
  if (abrindo) {
    if (viva) desenharCampoViva();
    else desenharCampo();
  }
}

function trocarVelocidade() {
  const alvo = viva || vivo;
  if (!alvo) return;
  alvo.velocidade = alvo.velocidade >= 4 ? 1 : alvo.velocidade * 2;
  $("#av-velocidade").textContent = alvo.velocidade + "×";
}

// ---------------------------------------------------------------- the dots pitch

function pedirQuadros(min) {
  const v = vivo;
  if (!v || min < 0 || min > 89 || v.cache.has(min)) return;
  // A minute is some 14 thousand numbers: only the one before and the ones ahead stay.
  for (const k of [...v.cache.keys()]) if (k < min - 1) v.cache.delete(k);
  v.cache.set(min, null);
  chamar("quadros", { minuto: min }).then(
    (q) => { if (vivo === v) v.cache.set(min, q); },
    () => { if (vivo === v) v.cache.delete(min); });
}

function linhasDoCampo(ctx) {
  ctx.strokeStyle = "rgba(255,255,255,.35)";
  ctx.lineWidth = 3;
  ctx.strokeRect(15, 15, 1020, 650);
  ctx.beginPath();
  ctx.moveTo(525, 15);
  ctx.lineTo(525, 665);
  ctx.stroke();
  ctx.beginPath();
  ctx.arc(525, 340, 91.5, 0, 6.2832);
  ctx.stroke();
  ctx.strokeRect(15, 139, 165, 402);
  ctx.strokeRect(870, 139, 165, 402);
}

// By slot: home goalkeeper, home, away goalkeeper, away. The slots come in that order, so
// one path a colour draws them exactly as one disc at a time would.
const CORES_DOS_PONTINHOS = [[0, 1, "#ffe9a8"], [1, 11, "#ffd24a"], [11, 12, "#ffc9c1"], [12, 22, "#ff7a6b"]];

function disco(ctx, x, y, raio) {
  ctx.moveTo(x + raio, y);
  ctx.arc(x, y, raio, 0, 6.2832);
}

function desenharPontinhos(ctx, q, base) {
  for (const [de, ate, cor] of CORES_DOS_PONTINHOS) {
    ctx.fillStyle = cor;
    ctx.beginPath();
    for (let k = de; k < ate; k++) {
      const x = q[base + 2 + 2 * k];
      if (x !== FORA_DE_CAMPO) disco(ctx, x + CAMPO_X, q[base + 3 + 2 * k] + CAMPO_Y, 10);  // else sent off
    }
    ctx.fill();
  }
  ctx.fillStyle = "#fff";
  ctx.beginPath();
  disco(ctx, q[base] + CAMPO_X, q[base + 1] + CAMPO_Y, 7);
  ctx.fill();
}

// The pitch at a match time, from frames kept by minute; `falta` names a minute not there yet.
function desenharQuadroDoMomento(progresso, guardados, falta, pedir) {
  const t = progresso * 90;
  const m = Math.min(89, Math.floor(t));
  const f = t - m;  // at the whistle, the end of minute 89
  if (pedir) {
    pedirQuadros(m);
    pedirQuadros(m + 1);
  }
  const ctx = $("#av-campo").getContext("2d");
  ctx.fillStyle = "#14532d";
  ctx.fillRect(0, 0, 1050, 680);
  linhasDoCampo(ctx);
  const q = guardados.get(m);
  if (!q || !q.length) {
    ctx.fillStyle = "rgba(255,255,255,.5)";
    ctx.font = '22px "Segoe UI", sans-serif';
    ctx.fillText(falta + (m + 1) + "...", 30, 46);
    return;
  }
  const base = Math.min(QUADROS_MINUTO - 1, Math.floor(f * QUADROS_MINUTO)) * VALORES_QUADRO;
  if (base + VALORES_QUADRO > q.length) return;
  desenharPontinhos(ctx, q, base);
}

function desenharCampo() {
  if (!vivo || $("#av-campo").hidden) return;
  desenharQuadroDoMomento(vivo.progresso, vivo.cache, "carregando o minuto ", true);
}

function desenharCampoViva() {
  if (!viva || $("#av-campo").hidden) return;
  desenharQuadroDoMomento(viva.progresso, viva.quadros, "jogando o minuto ", false);
}

// ---------------------------------------------------------------- the watched match

function iniciarPartidaViva(e) {
  viva = {
    e, minuto: -1, progresso: 0, velocidade: 1, pausado: false, pedindo: false, pedido: 0,
    ultimo: performance.now(), raf: null, quadros: new Map(), saiu: null, linhas: [], encerrando: false,
  };
  esconderGol();
  $("#av-titulo").textContent = e.mandante + " x " + e.visitante;
  $("#av-continuar").disabled = true;
  $("#av-velocidade").textContent = "1×";
  $("#av-campo").hidden = true;
  // The bench opens with the match: behind a button the substitution would look absent.
  $("#av-banco").hidden = false;
  arrumarColunas();
  for (const [id, texto] of [["#av-pontinhos", "Assistir aos pontinhos"], ["#av-escalacao", "Fechar o banco"],
    ["#av-pausa", "Pausar"]]) {
    $(id).hidden = false;
    $(id).textContent = texto;
  }
  $("#av-destaque").hidden = false;
  $("#av-casa-nome").textContent = e.mandante;
  $("#av-fora-nome").textContent = e.visitante;
  $("#av-publico").textContent = "";
  zerarPlacarDoDestaque();
  montarOutrosJogos();
  desenharViva();
  abrirSobreposicao("#ao-vivo");
  viva.ultimo = performance.now();
  viva.raf = requestAnimationFrame(passoViva);
}

// A league day lists the other games division by division, each under its name. On a
// day of the state championships the clubs' divisions interleave: their names would
// repeat over games that are no division's, so the list goes without headings.
function emBlocosDeDivisao(jogos) {
  const vistas = new Set();
  return jogos.every((j, i) => {
    if (i > 0 && j.divisao === jogos[i - 1].divisao) return true;
    if (vistas.has(j.divisao)) return false;
    vistas.add(j.divisao);
    return true;
  });
}

function montarOutrosJogos() {
  const lista = [];
  let divisao = null;
  viva.linhas = [];
  const outros = viva.e.outros || [];
  const comTitulos = emBlocosDeDivisao(outros);
  for (const j of outros) {
    if (comTitulos && j.divisao !== divisao) {
      lista.push(el("div", { classe: "av-div" }, nomeDivisao(j.divisao)));
      divisao = j.divisao;
    }
    const l = linhaDeJogoAoVivo("av-jogo", "", j.sigla_m, j.mandante, j.sigla_v, j.visitante);
    lista.push(l.linha);
    viva.linhas.push({ jogo: j, placar: l.placar, linha: l.linha });
  }
  $("#av-lista").replaceChildren(...lista);
}

function passoViva(agora) {
  const v = viva;
  if (!v) return;
  const dt = Math.min(PASSO_MAXIMO_MS, Math.max(0, agora - v.ultimo));
  v.ultimo = agora;
  if (!v.pausado) v.progresso = Math.min(1, v.progresso + dt * v.velocidade / duracaoDoJogo());
  const min = Math.floor(v.progresso * 90);
  if (min !== v.minuto) {
    v.minuto = min;
    // One minute of margin: the engine has played the minute on screen.
    pedirMinuto(Math.min(90, min + 1));
    desenharOutros(min);
  }
  desenharCampoViva();
  if (v.progresso < 1) v.raf = requestAnimationFrame(passoViva);
  else encerrarViva();
}

// One request at a time: the engine plays in order. A minute skipped meanwhile is played
// by the next request, which asks for its own minute.
async function pedirMinuto(m) {
  const v = viva;
  if (!v || v.pedindo || m <= v.pedido) return;
  v.pedindo = true;
  v.pedido = m;
  const antes = v.e.placar.slice();
  const aberta = () => viva === v && !v.encerrando;
  try {
    const e = await chamar("partida_rodar_ate", { minuto: m });
    if (!aberta()) return;
    v.e = e;
    const q = await chamar("partida_quadros");
    if (!aberta()) return;
    if (q.length) guardarQuadros(m - 1, q);
    if (e.placar[0] !== antes[0] || e.placar[1] !== antes[1]) marcouNaViva(antes, e.placar);
    desenharViva();
  } catch (erro) {
    if (aberta()) status("Erro na partida: " + erro);
  } finally {
    if (viva === v) v.pedindo = false;
  }
}

// The drained frames, one block a minute played since the last request: the last block is
// minute m, so the ones before it are the minutes before m.
function guardarQuadros(m, q) {
  const v = viva;
  if (!v) return;
  const bloco = QUADROS_MINUTO * VALORES_QUADRO;
  const k = Math.ceil(q.length / bloco);
  for (let i = 0; i < k; i++) v.quadros.set(m - k + 1 + i, q.slice(i * bloco, (i + 1) * bloco));
  // The whole match is over a million numbers: only the window around the clock stays.
  for (const chave of [...v.quadros.keys()]) if (chave < v.minuto - 1) v.quadros.delete(chave);
}

function marcouNaViva(antes, agora) {
  piscarPlacar();
  const casa = agora[0] > antes[0];
  $("#gol-quem").textContent = (casa ? viva.e.mandante : viva.e.visitante) + " · " + viva.e.minuto + "'";
  $("#gol-placar").textContent = agora[0] + " x " + agora[1];
  mostrarAvisoDeGol(2600);
}

function desenharViva() {
  const v = viva;
  if (!v) return;
  const e = v.e;
  // A late answer (a minute, a substitution) never takes the whistle off the clock.
  $("#av-relogio").textContent = apitando(v) ? "apitando o fim..."
    : textoDoRelogio(e.minuto) + (v.pausado ? " · pausado" : "");
  $("#av-preenche").style.width = e.minuto / 90 * 100 + "%";
  $("#av-casa-gols").textContent = String(e.placar[0]);
  $("#av-fora-gols").textContent = String(e.placar[1]);
  escreverEstatisticas(e);
  desenharBanco();
}

function desenharOutros(min) {
  for (const l of viva.linhas) {
    const gols = l.jogo.gols.filter((g) => g[0] <= min);
    const casa = gols.filter((g) => g[1]).length;
    const texto = casa + " x " + (gols.length - casa);
    if (l.placar.textContent !== texto) {
      l.placar.textContent = texto;
      l.linha.classList.add("mexeu");
    }
  }
}

function escolherSaida(vaga) {
  viva.saiu = viva.saiu === vaga ? null : vaga;
  desenharBanco();
}

function barraDeFolego(valor, classe) {
  const i = el("i", { classe });
  i.style.width = valor + "%";
  return el("span", { classe: "folego" }, i);
}

function desenharBanco() {
  const v = viva;
  if (!v) return;
  const e = v.e;
  const restam = e.subs_restantes;
  $("#av-subs").textContent = restam === 1 ? "1 substituição restante" : restam + " substituições restantes";
  const saindo = v.saiu === null ? null : e.em_campo.find((j) => j.vaga === v.saiu);
  $("#av-troca-dica").textContent = saindo ? "Sai " + saindo.nome + ". Agora clique em quem entra."
    : "Clique em quem sai, depois em quem entra.";
  desenharCampinho($("#av-campinho"), e.em_campo, {
    selecionado: saindo ? saindo.id : null,
    aoClicar: (j) => {
      if (!j.em_campo || restam === 0) return;
      escolherSaida(j.vaga);
    },
  });
  $("#av-em-campo").replaceChildren(...e.em_campo.map((j) => {
    const classes = ["av-jog"];
    if (j.vaga === v.saiu) classes.push("saindo");
    if (!j.em_campo) classes.push("expulso");
    const f = faixa(j.folego);
    return el("button", {
      classe: classes.join(" "), "data-vaga": j.vaga, disabled: !j.em_campo || restam === 0,
      onclick: () => escolherSaida(j.vaga),
    },
    el("span", { classe: "pos" }, j.posicao),
    comTextoInteiro(el("span", { classe: "nom" }, j.nome, j.entrou_do_banco ? el("span", { classe: "entrou" }, "↑") : null), j.nome),
    el("span", { classe: "hab " + faixa(j.habilidade) }, String(j.habilidade)),
    barraDeFolego(j.folego, f),
    el("span", { classe: "fnum " + f }, j.em_campo ? String(j.folego) : "—"));
  }));
  $("#av-reservas").replaceChildren(...e.banco.map((b) => el("button", {
    classe: b.usado ? "av-jog usado" : "av-jog", "data-banco": b.idx, disabled: b.usado || v.saiu === null,
    onclick: () => trocar(v.saiu, b.idx),
  },
  el("span", { classe: "pos" }, b.posicao),
  comTextoInteiro(el("span", { classe: "nom" }, b.nome), b.nome),
  el("span", { classe: "hab " + faixa(b.habilidade) }, String(b.habilidade)),
  barraDeFolego(100, "bom"),
  el("span", { classe: "fnum bom" }, b.usado ? "—" : "100"))));
}

async function trocar(vaga, banco) {
  const v = viva;
  if (!v || vaga === null || vaga === undefined) return;
  try {
    const e = await chamar("partida_substituir", { vaga, banco });
    if (viva !== v) return;
    v.e = e;
    v.saiu = null;
    const quem = e.em_campo.find((j) => j.vaga === vaga);
    status((quem ? quem.nome : "") + " entrou aos " + e.minuto + "'.");
    desenharViva();
  } catch (erro) {
    if (viva === v) status("Não deu para trocar: " + erro);
  }
}

// From the whistle on (asked, in flight or refused) the match is over for the page: the
// pause and the bench have nothing left to do, and their buttons are hidden.
function apitando(v) {
  return v.progresso >= 1;
}

function alternarBanco() {
  if (!viva || apitando(viva)) return;
  const banco = $("#av-banco");
  banco.hidden = !banco.hidden;
  $("#av-escalacao").textContent = banco.hidden ? "Banco e fôlego" : "Fechar o banco";
  if (banco.hidden) return;
  if (!$("#av-campo").hidden) {
    $("#av-campo").hidden = true;
    $("#av-pontinhos").textContent = "Assistir aos pontinhos";
  }
  desenharBanco();
}

// Paused, the clock stands and nothing is asked of the core; the rest still works.
function alternarPausa() {
  if (!viva || apitando(viva)) return;
  viva.pausado = !viva.pausado;
  $("#av-pausa").textContent = viva.pausado ? "Continuar" : "Pausar";
  desenharViva();
}

async function encerrarViva() {
  const v = viva;
  if (!v) return;
  cancelAnimationFrame(v.raf);
  v.progresso = 1;
  $("#av-relogio").textContent = "apitando o fim...";
  $("#av-pausa").hidden = true;
  $("#av-escalacao").hidden = true;
  if (v.encerrando) return;  // one whistle in flight is enough
  v.encerrando = true;
  let r;
  try {
    r = await chamar("partida_encerrar");
  } catch (erro) {
    v.encerrando = false;
    status("Erro ao encerrar a partida: " + erro);
    return;
  }
  viva = null;
  esconderGol();
  $("#ao-vivo").hidden = true;
  arrumarColunas();
  try {
    aplicarPainel(await chamar("painel"));
    await chamar("salvar");
    status("Rodada concluída e salva automaticamente.");
    mostrarResultado(r);
  } catch (erro) {
    terminarDia();
    status("Erro ao encerrar a partida: " + erro);
  }
}

function pularViva() {
  if (!viva) return undefined;
  viva.progresso = 1;
  viva.pausado = false;
  return encerrarViva();
}

// ---------------------------------------------------------------- keys and controls

// The live overlay's keys, given by the page's handler while it is shown.
function teclaAoVivo(ev) {
  const tecla = ev.key;
  if (viva) {
    if (tecla === " ") alternarPausa();
    else if (tecla === "Escape") pularViva();
    else if (tecla === "b") alternarBanco();
    else if (tecla !== "Enter") return;
    ev.preventDefault();
    return;
  }
  if (tecla === " " || tecla === "Escape") encerrarAoVivo();
  else if (tecla === "Enter") {
    if (vivo && vivo.progresso >= 1) fecharAoVivo();
  } else return;
  ev.preventDefault();
}

function ligarPartida() {
  $("#av-pular").addEventListener("click", () => (viva ? pularViva() : encerrarAoVivo()));
  $("#av-pontinhos").addEventListener("click", alternarPontinhos);
  $("#av-escalacao").addEventListener("click", alternarBanco);
  $("#av-pausa").addEventListener("click", alternarPausa);
  $("#av-velocidade").addEventListener("click", trocarVelocidade);
  $("#av-continuar").addEventListener("click", fecharAoVivo);
  $("#modal-selecao-abrir").addEventListener("click", alternarSelecao);
  $("#modal-fechar").addEventListener("click", fecharResultado);
}

ligarPartida();
