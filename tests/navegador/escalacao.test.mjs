// The line-up tab in Chromium against the test server: the small pitch, its grid and the
// drag, the swap by two clicks, the takers and the layout at three widths.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, esperarAsCargas, paginaComCarreiraNova, contarComandos, enviados,
  algarismosAposEscolherAFormacao, linhasEscolhidasNaPagina, TAMANHOS } from "./ambiente.mjs";

let ambiente, p;

before(async () => {
  ambiente = await abrirAmbiente("qv-escalacao-");
  p = await paginaComCarreiraNova(ambiente);
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// Shown, then loaded once more, and every command it sent answered, so no answer in
// flight redraws the pitch under the mouse.
async function abrirEscalacao() {
  await esperarAsCargas(p, () => p.evaluate(async () => {
    mostrarAba("escalacao");
    await carregarEscalacao();
    await carregarBatedores();
  }), "a escalação carregada");
}

// The centre of the slot's button on the screen, in whole pixels so that the travel of a
// move is exactly the pixels asked.
async function centroDa(vaga) {
  const r = await p.locator(`#esc-campo .cp-jog[data-vaga="${vaga}"]`).boundingBox();
  return { x: Math.round(r.x + r.width / 2), y: Math.round(r.y + r.height / 2) };
}

test("3 px é clique, 4 px é arrasto; o goleiro só numa casa permitida; mover_vaga recebe o centro", async () => {
  await abrirEscalacao();
  await p.evaluate(() => {
    window.__chamadas = [];
    const original = window.chamar;
    window.chamar = (cmd, args) => { window.__chamadas.push([cmd, args]); return original(cmd, args); };
  });
  const idDa = (vaga) => p.evaluate((v) => esc.dados.vagas[v].id, vaga);

  // A 3 px tremor stays a click: no drag starts and no move is asked.
  let c = await centroDa(6);
  const lugarAntes = await p.evaluate(() => document.querySelector('#esc-campo .cp-jog[data-vaga="6"]').style.cssText);
  await p.mouse.move(c.x, c.y);
  await p.mouse.down();
  await p.mouse.move(c.x + 2, c.y + 1);
  const durante = await p.evaluate(() => document.querySelector("#esc-campo").classList.contains("movendo"));
  await p.mouse.up();
  assert.equal(durante, false);
  assert.equal(await p.evaluate(() => document.querySelector('#esc-campo .cp-jog[data-vaga="6"]').style.cssText), lugarAntes);
  assert.equal(await p.evaluate(() => window.__chamadas.filter((x) => x[0] === "mover_vaga").length), 0);
  // It selected him; a second click lets go.
  assert.equal(await p.evaluate(() => esc.sel), await idDa(6));
  await p.locator('#esc-campo .cp-jog[data-vaga="6"]').click();
  assert.equal(await p.evaluate(() => esc.sel), null);

  // 4 px: a drag that snaps to the cell's centre, sent as the core's numbers.
  c = await centroDa(6);
  await p.mouse.move(c.x, c.y);
  await p.mouse.down();
  await p.mouse.move(c.x + 2, c.y + 2);
  assert.equal(await p.evaluate(() => document.querySelector("#esc-campo").classList.contains("movendo")), true);
  // No box on the pitch has a title in the drag (the window shows a title as a tooltip under
  // a resting pointer, over the pitch); all have theirs again after the drop.
  assert.equal(await p.locator("#esc-campo .cp-jog[title]").count(), 0);
  await p.mouse.up();
  assert.equal(await p.locator("#esc-campo .cp-jog[title]").count(), 11);
  await p.waitForFunction(() => window.__chamadas.some((x) => x[0] === "mover_vaga"));
  let pedido = await p.evaluate(() => window.__chamadas.find((x) => x[0] === "mover_vaga")[1]);
  const grade = await p.evaluate(() => esc.dados.grade);
  assert.ok(grade.faixas.includes(pedido.x) && grade.corredores.includes(pedido.y), JSON.stringify(pedido));
  assert.equal(await p.evaluate(() => esc.sel), null);  // the click after a drop selects nobody
  // The answer redraws the pitch; the next drag starts on the redrawn one.
  await p.waitForFunction(() => document.querySelector("#status").textContent.startsWith("Reposicionado"));

  // The goalkeeper dragged to midfield on the right stays in band "gol", lane "meia-direita".
  await p.evaluate(() => { window.__chamadas = []; });
  c = await centroDa(0);
  const campo = await p.locator("#esc-campo").boundingBox();
  await p.mouse.move(c.x, c.y);
  await p.mouse.down();
  await p.mouse.move(c.x + 10, c.y - 10);
  await p.mouse.move(campo.x + campo.width * 0.97, campo.y + campo.height * 0.4, { steps: 4 });
  const mira = await p.evaluate(() => {
    const m = document.querySelector("#esc-campo .cp-casa.mira");
    return m && [Number(m.dataset.f), Number(m.dataset.c)];
  });
  assert.deepEqual(mira, [0, 3]);
  await p.mouse.up();
  await p.waitForFunction(() => window.__chamadas.some((x) => x[0] === "mover_vaga"));
  pedido = await p.evaluate(() => window.__chamadas.find((x) => x[0] === "mover_vaga")[1]);
  assert.deepEqual(pedido, { vaga: 0, x: 0.04, y: 0.2 });
  await p.waitForFunction(() => esc.dados.vagas[0].y === 0.2);
  assert.equal(await p.isVisible("#esc-desenho-padrao"), true);
  assert.equal(await p.textContent("#status"), "Reposicionado: gol, meia-direita.");

  await p.click("#esc-desenho-padrao");
  await p.waitForFunction(() => esc.dados.desenho_padrao === true);
  assert.equal(await p.isVisible("#esc-desenho-padrao"), false);
});

test("trocar por dois cliques e a formação 3-5-2 em ordem a 16/33/50/67/84 %", async () => {
  await abrirEscalacao();
  const antes = await p.evaluate(() => esc.dados.vagas.map((v) => v.id));
  const reserva = await p.evaluate(() => esc.dados.reservas.find((r) => r.disponivel).id);
  await p.locator('#esc-campo .cp-jog[data-vaga="9"]').click();
  await p.locator(`#esc-reservas .av-jog[data-id="${reserva}"]`).click();
  await p.waitForFunction(() => document.querySelector("#status").textContent === "Escalação alterada.");
  assert.equal(await p.evaluate(() => esc.dados.vagas[9].id), reserva);
  assert.equal(await p.evaluate(() => esc.dados.vagas[8].id), antes[8]);

  await p.selectOption("#esc-formacao", "3-5-2");
  await p.waitForFunction(() => esc.dados.formacao === "3-5-2");
  // The tidy placement of the same eleven: a line of five spreads evenly.
  const esq = await p.evaluate(() => {
    const alvo = document.createElement("div");
    alvo.className = "campinho";
    document.body.append(alvo);
    desenharCampinho(alvo, esc.dados.vagas, {});
    const meio = [...alvo.querySelectorAll(".cp-jog")].filter((b) => b.querySelector(".cp-papel").textContent === "MEI");
    const r = { esq: meio.map((b) => parseFloat(b.style.left)), largura: alvo.style.getPropertyValue("--cp-largura") };
    alvo.remove();
    return r;
  });
  assert.deepEqual(esq.esq.map((v) => Math.round(v)).sort((a, b) => a - b), [16, 33, 50, 67, 84]);
  assert.equal(esq.largura, "15.5%");
  assert.equal(await p.textContent("#status"), "Formação: 3-5-2.");
});

test("batedores: só titulares, nunca o goleiro; o envio guarda a tática", async () => {
  await abrirEscalacao();
  // The lists are rebuilt after the formation change of the test before: wait for them.
  // (Their order, the squad's, is a test of its own below.)
  await p.waitForFunction(() => {
    const opcoes = [...document.querySelectorAll("#s-penalti option")].map((o) => o.value).filter((v) => v);
    const titulares = esc.dados.vagas.filter((v) => v.posicao !== "GOL").map((v) => String(v.id));
    return opcoes.slice().sort().join() === titulares.sort().join();
  }, null, { timeout: 60000 });
  const r = await p.evaluate(() => ({
    opcoes: [...document.querySelectorAll("#s-penalti option")].map((o) => o.value).filter((v) => v).sort(),
    titulares: esc.dados.vagas.filter((v) => v.posicao !== "GOL").map((v) => String(v.id)).sort(),
    goleiros: esc.dados.vagas.concat(esc.dados.reservas).filter((v) => v.posicao === "GOL").map((v) => String(v.id)),
  }));
  assert.deepEqual(r.opcoes, r.titulares);
  assert.ok(r.goleiros.every((g) => !r.opcoes.includes(g)));
  assert.ok((await p.textContent("#s-penalti option")).startsWith("Automático"));
  await p.selectOption("#s-penalti", r.opcoes[2]);
  await p.waitForFunction(() => document.querySelector("#status").textContent === "Tática atualizada.");
  // The list's tooltip follows the choice: its whole line, which the column may cut.
  assert.equal(await p.evaluate(() => document.querySelector("#s-penalti").title),
    await p.evaluate(() => document.querySelector("#s-penalti").selectedOptions[0].text));
  const painel = await p.evaluate(() => chamar("painel"));
  assert.equal(painel.tatica.batedor_penalti, Number(r.opcoes[2]));
});

// Every command the page sends from now on, by name.

test("abrir a aba solta quem estava escolhido para a troca, pelo clique e pela tecla: um clique depois só escolhe", async () => {
  await abrirEscalacao();
  await contarComandos(p);
  const idDa = (vaga) => p.evaluate((v) => esc.dados.vagas[v].id, vaga);
  const escolhidos = () => p.evaluate(() => ({
    sel: esc.sel,
    noCampo: document.querySelectorAll("#esc-campo .cp-jog.sel").length,
    naLista: document.querySelectorAll("#esc-reservas .saindo").length,
  }));
  const vaga = (v) => p.locator(`#esc-campo .cp-jog[data-vaga="${v}"]`);
  const aba = (nome) => p.locator(`#atalhos .atalho[data-aba="${nome}"]`);

  // The reload after a refused drop is no opening: the pick stays.
  await vaga(6).click();
  assert.equal((await escolhidos()).sel, await idDa(6));
  await esperarAsCargas(p, () => p.evaluate(() => carregarEscalacao()), "a escalação relida");
  assert.deepEqual(await escolhidos(), { sel: await idDa(6), noCampo: 1, naLista: 0 });

  const reabrir = [
    ["pelo clique", async () => { await aba("elenco").click(); await aba("escalacao").click(); }],
    ["pela tecla", async () => { await p.keyboard.press("3"); await p.keyboard.press("2"); }],
  ];
  for (const [como, fazer] of reabrir) {
    const seis = await idDa(6);
    if ((await escolhidos()).sel !== seis) await vaga(6).click();
    assert.equal((await escolhidos()).sel, seis, como);
    await esperarAsCargas(p, fazer, "a aba reaberta " + como);
    assert.deepEqual(await escolhidos(), { sel: null, noCampo: 0, naLista: 0 }, como);
    // One click on another slot picks him; nothing is swapped.
    await vaga(7).click();
    assert.equal((await escolhidos()).sel, await idDa(7), como);
    assert.equal(await enviados(p, "trocar_escalacao"), 0, como);
    assert.equal(await idDa(6), seis, como);
    await vaga(7).click();
    assert.equal((await escolhidos()).sel, null, como);
  }
});

// Uelinton Bragão, a centre-back of the new career's squad (ability 74 there, 58 up front),
// put in a forward's slot: his line reads his own position and his own figure.
test("batedores: cada um com a posição e a habilidade dele no elenco, mesmo fora de posição, na ordem do elenco", async () => {
  await abrirEscalacao();
  const zagueiro = await p.evaluate(() => esc.dados.reservas.find((r) => r.nome === "Uelinton Bragão"));
  assert.ok(zagueiro && zagueiro.posicao === "ZAG" && zagueiro.habilidade === 74, JSON.stringify(zagueiro));
  const ata = await p.evaluate(() => esc.dados.vagas.find((v) => v.papel === "ATA").vaga);
  await p.locator(`#esc-campo .cp-jog[data-vaga="${ata}"]`).click();
  await p.locator(`#esc-reservas .av-jog[data-id="${zagueiro.id}"]`).click();
  await p.waitForFunction(() => document.querySelector("#status").textContent === "Escalação alterada.");
  await esperarAsCargas(p, () => p.evaluate(() => carregarBatedores()), "os batedores refeitos");
  const vaga = await p.evaluate((id) => esc.dados.vagas.find((v) => v.id === id), zagueiro.id);
  assert.deepEqual([vaga.papel, vaga.habilidade], ["ATA", 58], "no ataque ele vale 58");

  const r = await p.evaluate(async () => {
    const elenco = await chamar("elenco", { clube: null });
    const emCampo = esc.dados.vagas.map((v) => v.id);
    return {
      listas: ["s-penalti", "s-falta", "s-escanteio"].map((s) =>
        [...document.querySelectorAll("#" + s + " option")].filter((o) => o.value).map((o) => [Number(o.value), o.textContent])),
      naOrdemDoElenco: elenco.filter((j) => emCampo.includes(j.id) && j.posicao !== "GOL").map((j) => j.id),
      porVaga: esc.dados.vagas.filter((v) => v.posicao !== "GOL").map((v) => v.id),
      rotulos: Object.fromEntries(elenco.map((j) => [j.id, j.nome + " (" + j.posicao + " " + j.habilidade + ")"])),
      sugestoes: ["penalti", "falta", "escanteio"].map((k) => estado.painel.tatica["sugestao_" + k]),
      automaticos: ["s-penalti", "s-falta", "s-escanteio"].map((s) => document.querySelector("#" + s + " option").textContent),
    };
  });
  assert.notDeepEqual(r.naOrdemDoElenco, r.porVaga, "o zagueiro no ataque tira a ordem das vagas da ordem do elenco");
  for (const lista of r.listas) {
    assert.deepEqual(lista.map(([id]) => id), r.naOrdemDoElenco);
    assert.deepEqual(lista.find(([id]) => id === zagueiro.id), [zagueiro.id, "Uelinton Bragão (ZAG 74)"]);
    for (const [id, texto] of lista) assert.equal(texto, r.rotulos[id]);
  }
  r.sugestoes.forEach((id, i) => assert.equal(r.automaticos[i],
    "Automático" + (id !== null && r.rotulos[id] ? " — hoje: " + r.rotulos[id] : "")));
});

// A reserve outside the bench cannot come on: his row is dimmed to a third, the bench's is not.
test("fora do time: quem não vai para o banco fica a 35 %, o banco inteiro", async () => {
  await abrirEscalacao();
  const r = await p.evaluate(() => {
    const opacidade = (s) => [...document.querySelectorAll(s)].map((b) => getComputedStyle(b).opacity);
    return { banco: opacidade("#esc-reservas .av-jog:not(.usado)"), fora: opacidade("#esc-reservas .av-jog.usado") };
  });
  assert.equal(r.banco.length, 7);
  assert.ok(r.fora.length > 0);
  assert.deepEqual([...new Set(r.banco)], ["1"]);
  assert.deepEqual([...new Set(r.fora)], ["0.35"]);
});

// The digits are the tabs' keys, and the formations' names begin with three of them: a digit
// pressed once a formation is picked, by the pointer or by the arrows, leaves it as picked;
// the arrows go on choosing, both ways.
test("um algarismo depois de escolhida a formação não a muda; as setas ainda escolhem", async () => {
  await abrirEscalacao();
  const formacoes = await p.evaluate(() => esc.dados.formacoes);
  const lista = p.locator("#esc-formacao");
  await lista.focus();
  await algarismosAposEscolherAFormacao(p, [
    ["pela lista", "4-5-1", () => lista.selectOption("4-5-1")],
    ["pela seta para baixo", formacoes[formacoes.indexOf("4-5-1") + 1], () => p.keyboard.press("ArrowDown")],
    ["pela seta para cima", "4-5-1", () => p.keyboard.press("ArrowUp")],
  ], (tecla) => p.keyboard.press(tecla));
});

// The takers' automatic line names today's pick after "Automático — hoje: ": a long name must
// show whole, as every list's chosen line, at the window's own size and at its minimum.
test("a linha escolhida de cada lista da escalação inteira nas duas medidas, o automático dos batedores também", async () => {
  await abrirEscalacao();
  for (const lista of ["#s-penalti", "#s-falta", "#s-escanteio"]) {
    if (await p.locator(lista).inputValue() === "") continue;
    await esperarAsCargas(p, () => p.selectOption(lista, ""), lista + " em automático");
  }
  try {
    for (const [largura, altura] of TAMANHOS) {
      const onde = largura + "×" + altura;
      await p.setViewportSize({ width: largura, height: altura });
      await abrirEscalacao();
      const linhas = await p.evaluate(linhasEscolhidasNaPagina, '[data-aba="escalacao"] select');
      assert.deepEqual(linhas.map((l) => l.id), ["esc-formacao", "s-penalti", "s-falta", "s-escanteio"], onde);
      for (const l of linhas.slice(1)) assert.ok(l.linha.startsWith("Automático — hoje: "), onde + " #" + l.id + ": " + l.linha);
      const cortadas = linhas.filter((l) => l.cortada).map((l) => `#${l.id} "${l.linha}": ${l.texto.toFixed(1)} px em ${l.espaco} px`);
      assert.deepEqual(cortadas, [], onde + ": linhas cortadas");
    }
  } finally {
    await p.setViewportSize({ width: 1100, height: 800 });
  }
});

// The bench's rows and the others' are one table: each cell starts where the same cell of
// every other row starts, whatever the last cell reads ("banco" or "—").
test("fora do time: as células de todas as linhas começam na mesma borda, nas duas medidas", async () => {
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      await abrirEscalacao();
      const bordas = await p.evaluate(() => Object.fromEntries([".pos", ".nom", ".hab", ".folego", ".fnum"].map((celula) => {
        const esq = [...document.querySelectorAll("#esc-reservas .av-jog " + celula)].map((e) => e.getBoundingClientRect().left);
        return [celula, { n: esq.length, de: Math.min(...esq), ate: Math.max(...esq) }];
      })));
      for (const [celula, { n, de, ate }] of Object.entries(bordas)) {
        assert.ok(n >= 10, `${largura}×${altura} ${celula}: ${n} linhas`);
        assert.ok(ate - de <= 0.5, `${largura}×${altura} ${celula}: bordas de ${de} a ${ate} px`);
      }
    }
  } finally {
    await p.setViewportSize({ width: 1100, height: 800 });
  }
});

// The pitch takes up to 1.4 times its height in width where the row has room.
test("campo de 372 × 521 numa janela de 600 px; layouts a 1280, 1180 e 860 px", async () => {
  await abrirEscalacao();
  await p.setViewportSize({ width: 1280, height: 600 });
  const campo = await p.locator("#esc-campo").boundingBox();
  assert.equal(Math.round(campo.height), 372);
  assert.equal(Math.round(campo.width), 521);
  for (const largura of [1280, 1180, 860]) {
    await p.setViewportSize({ width: largura, height: 800 });
    const m = await p.evaluate(() => {
      const caixa = (s) => document.querySelector(s).getBoundingClientRect();
      const painel = document.querySelector("#painel");
      return {
        transborda: painel.scrollWidth > painel.clientWidth,
        campo: caixa("#esc-campo"), lado: caixa(".esc-lado"), tatica: caixa(".esc-tatica"),
      };
    });
    assert.equal(m.transborda, false, largura + " px");
    if (largura === 860) {
      // one column: the list under the pitch, the tactic under the list
      assert.ok(m.lado.top >= m.campo.bottom + 17 && m.tatica.top >= m.lado.bottom, "860 px: uma coluna");
      continue;
    }
    assert.ok(m.lado.left >= m.campo.right + 17, largura + " px: o banco ao lado do campo");
    if (largura === 1280) assert.ok(m.tatica.left >= m.lado.right + 17, "três colunas");
    else assert.ok(m.tatica.top >= m.campo.bottom, largura + " px: a tática sob o campo");
  }
});

// A saved starter hurt: the eleven that takes the field is the automatic pick, and only its
// men are offered; the saved eleven would offer the one who does not play. Last in the
// file, since it loads a saved career of its own into the server.
test("batedores: com um titular machucado, só os onze que entram em campo", async () => {
  let machucado = null;
  const { p: q } = await ambiente.carreiraSalva((save) => {
    const clube = save.clubes[save.clube];
    const j = clube.elenco[clube.titulares.find((i) => clube.elenco[i].posicao !== "Goleiro")];
    j.lesionado_ate = 999999;
    machucado = j.id;
  });
  await esperarAsCargas(q, () => q.evaluate(() => mostrarAba("escalacao")), "a escalação");
  const r = await q.evaluate(() => ({
    salvos: estado.elenco.filter((j) => j.titular).map((j) => j.id),
    emCampo: esc.dados.vagas.filter((v) => v.posicao !== "GOL").map((v) => v.id).sort((a, b) => a - b),
    opcoes: ["s-penalti", "s-falta", "s-escanteio"].map((s) =>
      [...document.querySelectorAll("#" + s + " option")].filter((o) => o.value).map((o) => Number(o.value))),
  }));
  await q.close();
  assert.ok(r.salvos.includes(machucado), "ele segue no onze salvo");
  assert.ok(!r.emCampo.includes(machucado), "a escolha automática o tira de campo");
  for (const lista of r.opcoes) assert.deepEqual(lista.slice().sort((a, b) => a - b), r.emCampo);
});
