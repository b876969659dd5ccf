<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Sininen keltaisen yli</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Musta keltaisen yli</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Musta vihreän yli</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Punainen vihreän yli</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Sininen rengas</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Musta rengas</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Punainen rengas</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Keltainen rengas</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Vihreä rengas</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2/%3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2/%3. Valmis, viisi toisiinsa kietoutunutta rengasta</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, valmis</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: fonttia %1 ei ole asennettu, joten teksti ei ehkä mahdu paikalleen; asenna se (%2 Debianissa ja Ubuntussa)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: kielelle %1 ei ole asennettu fonttia, joten teksti näkyy ruutuina; asenna sellainen (%2 Debianissa ja Ubuntussa)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>Mallikuva</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Viisi rengasta ja niiden muodostamat yhdeksän aluetta kirjaimin A–I merkittyinä</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Piirtoalue</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Tyhjä: Piirrä-painike piirtää tähän viisi toisiinsa kietoutunutta rengasta, yhden toiminnon sekunnissa</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Piirrä</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Pentarcin kehittäjien verkkosivusto</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarcin kehittäjät · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Selitys</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Mihin mallikuvaa käytettiin, miten renkaat piirretään ja miksi piirtäminen pysähtelee</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>Eräs aiempi ohjelma käytti oikealla olevaa kuvaa pulmaan: numerot 1–9 sijoitetaan renkaiden muodostamiin yhdeksään alueeseen niin, että jokaisen ympyrän summa on sama.

Tämä ohjelma kokeilee tapoja piirtää olympiarenkaiden kaltainen kuvio.

Ympyrät piirretään kuvan piirtopinnalle Ellipse-toiminnolla; niiden koot ja keskipisteet on valittu silmämääräisesti. Ensin piirretään kolme ylempää ympyrää, sitten kaksi alempaa, joten alemmat renkaat näyttävät olevan kolmen ylemmän päällä. Sitten ylempien renkaiden pieniä osia piirretään uudelleen Arc-toiminnolla, jotta ne näyttäisivät kulkevan oikeista kohdista kahden alemman renkaan yli.

Ohjelma pysähtyy sekunniksi jokaisen toiminnon jälkeen, jotta toimintojen järjestyksen näkee.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Tämä ohjelma käyttää Qt:ta, © The Qt Company Ltd ja muut tekijät, GNU LGPL -lisenssin version 3 ehdoin.
Lisenssien tekstit ovat kansiossa %1</translation>
    </message>
</context>
</TS>
